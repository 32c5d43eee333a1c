// A contest with the rotator and the radio set, as a station runs it: Hamlib's
// daemons with the dummy models on loopback ports, the real program in tmux.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/hamlib_daemon.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// The date part is that of steps::logName; the first letter is the band key typed at setup.
const std::string uhfLog = "U05'06'8";

// The screen; while the time is asked, the running clock's four digits on
// its row (row 11, columns 45-48) are shown as "hhmm", so that the picture
// does not depend on the moment it is taken.
std::string pictureOf(const TmuxSession& session, bool timeAsked = false) {
  std::string screen = session.screen();
  if (!timeAsked) return screen;
  std::size_t row = 0;
  // Ten newlines are passed, which leaves the offset of the first byte of row 11.
  for (int r = 1; r < 11; ++r) row = screen.find('\n', row) + 1;
  const std::size_t frameBytes = 3;  // "║" in UTF-8
  // The frame fills column 1 with three bytes, and columns 2 to 44 are 43 one-byte characters, so
  // column 45 is at 3 + 43 = 46. A multi-byte character before the clock would shift this.
  screen.replace(row + frameBytes + (45 - 2), 4, "hhmm");
  return screen;
}

// The UHF contest's first contact, up to the time question.
void callOnUhf(TmuxSession& session, const std::string& call) {
  // Band "U" matters to the radio tests: 145 MHz is out of this contest's band and 432 MHz is in
  // it.
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session, 'C', 'U'));
  session.type("1");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  1 ")) << session.screen();
  session.type(call + "\r");
  // The clock is on screen only from this question on, so pictureOf may mask it after this wait.
  ASSERT_TRUE(session.waitFor("Ora (xxxx)")) << session.screen();
}

// Expected at the time question with the radio on 145 MHz. The totals are 0 because nothing is
// stored yet. The text starts right after the opening parenthesis and ends with an empty 25th row,
// as the whole screen is compared.
const char* const warningAtTheCall =
    R"(╔══════════════════════════════════════════════════════════════════════════════╗
║              UHF    TRAFILOG  -  I1AB     -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T UHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║                                                                              ║
║                   Call  ( M = MENU )    ? I2XYZ                              ║
║                   Ora (xxxx) (C = CALL) ? hhmm Radio 145.000 fuori banda     ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)";

// Expected at the confirmation of the first contact, with no warning beside the time. The sent
// report 590001 carries contact number 1. No frequency is shown, so tests with different radio
// settings can share this picture.
const char* const inBandAtTheConfirmation =
    R"(╔══════════════════════════════════════════════════════════════════════════════╗
║              UHF    TRAFILOG  -  I1AB     -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T UHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║                                                                              ║
║                   Call  ( M = MENU )    ? I2XYZ                              ║
║                   Ora (xxxx) (C = CALL) ? 0930                               ║
║                   Azimut         271°     Qrb   161 Km                       ║
║                   Rst Send     ? 590001                                      ║
║                   Rst Rec      ? 590000                                      ║
║                   WW Loc.      ? JN53GM                Ok  [ S/N ]  ?        ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)";

// Follows one contact through two readings of the radio: out of band at the call, in band at the
// locator. The stored line must hold the second reading.
TEST(StationContest, TheRadioOutOfBandIsShownAtTheCallAndItsFrequencyReadAgainAtTheLocator) {
  TempDir dir;
  HamlibDaemon radio("rigctld", dir.path());
  // "F" sets the frequency in Hz, "M" the mode and its passband. This must precede the call, where
  // the first reading is taken.
  radio.client({"F", "145000000", "M", "FM", "0"});
  TmuxSession session(dir.path(), {{"TRAFILOG_RIG", radio.address()}});
  ASSERT_NO_FATAL_FAILURE(callOnUhf(session, "I2XYZ"));
  ASSERT_TRUE(session.waitFor("Radio 145.000 fuori banda")) << session.screen();
  EXPECT_EQ(pictureOf(session, true), warningAtTheCall);
  // Counted after the warning is on screen, so that whatever rang until then is left out of the
  // comparisons below.
  const int bells = session.bells();
  // A refused time asks again with the warning shown again, and the beep
  // is the refusal's only.
  session.type("2400\r");
  // The warning and the question are on screen already, so waiting for their text would succeed at
  // once; the bell is the sign that "2400" was handled.
  ASSERT_TRUE(session.waitUntil([&] { return session.bells() > bells; })) << session.screen();
  EXPECT_EQ(pictureOf(session, true), warningAtTheCall);
  // The operator goes to the right band before the locator.
  radio.client({"F", "432200000", "M", "USB", "2400"});
  // Time, two bare Enters for the proposed reports, then the locator, whose entry brings the
  // second reading.
  session.type("0930\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  // The confirmation and the removal of the warning are waited for separately, so that the picture
  // is not taken between the two.
  ASSERT_TRUE(session.waitForGone("fuori banda")) << session.screen();
  EXPECT_EQ(pictureOf(session), inBandAtTheConfirmation);
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  // The fields are contact number, time, call, frequency in Hz and mode. The call's reading would
  // have left 145000000 and FM here.
  EXPECT_EQ(fileBytes(dir / (uhfLog + ".FRQ")), "001;0930;I2XYZ;432200000;USB\r\n");
  // One bell more than before the refused time: neither the second reading nor the storing has
  // rung.
  EXPECT_EQ(session.bells(), bells + 1);
  // The end of work leaves the file alone, and the ADIF export carries it.
  steps::backToIndex(session);
  ASSERT_NO_FATAL_FAILURE(steps::endOfWork(session));
  EXPECT_EQ(fileBytes(dir / (uhfLog + ".FRQ")), "001;0930;I2XYZ;432200000;USB\r\n");
  // The log's name holds apostrophes, so it stands in double quotes, while the paths are in single
  // ones. The "cd" makes the shell write adif.txt into the test's directory.
  std::string command = std::string("cd '") + dir.path().string() + "' && '" +
                        TRAFILOG_EXPORT_BINARY + "' adif \"" + uhfLog + "\" -o - >adif.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // 432200000 Hz is written in MHz without trailing zeros, "432.2"; the 5 and the 3 are the
  // lengths of the two values.
  EXPECT_NE(fileBytes(dir / "adif.txt").find("<FREQ:5>432.2 <SUBMODE:3>USB"), std::string::npos)
      << fileBytes(dir / "adif.txt");
}

TEST(StationContest, ATransverterOffsetPutsTheRadiosFrequencyInBand) {
  TempDir dir;
  HamlibDaemon radio("rigctld", dir.path());
  // With the offset of 288 given to the program below, 144.300 MHz counts as 432.300 MHz, inside
  // the UHF band.
  radio.client({"F", "144300000", "M", "USB", "2400"});
  TmuxSession session(dir.path(),
                      {{"TRAFILOG_RIG", radio.address()}, {"TRAFILOG_RIG_OFFSET", "288"}});
  ASSERT_NO_FATAL_FAILURE(callOnUhf(session, "I2XYZ"));
  session.type("0930\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  // The same picture as with a radio that is really on 432 MHz: the offset is applied before the
  // band is checked, so no warning remains.
  EXPECT_EQ(pictureOf(session), inBandAtTheConfirmation);
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  // The file holds the sum, 144300000 + 288000000 = 432300000, and not what the radio itself
  // reports.
  EXPECT_EQ(fileBytes(dir / (uhfLog + ".FRQ")), "001;0930;I2XYZ;432300000;USB\r\n");
}

TEST(StationContest, ACorrectionOfTheCallCarriesTheFrequencyToTheNewCall) {
  TempDir dir;
  HamlibDaemon radio("rigctld", dir.path());
  radio.client({"F", "144300000", "M", "USB", "2400"});
  TmuxSession session(dir.path(), {{"TRAFILOG_RIG", radio.address()}});
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2XYZ", "0930"));
  const std::string frequencies = dir / (steps::logName + ".FRQ");
  // Fatal, because the correction below has nothing to carry if this line was not written.
  ASSERT_EQ(fileBytes(frequencies), "001;0930;I2XYZ;144300000;USB\r\n");
  steps::backToIndex(session);
  session.type("2");
  ASSERT_TRUE(session.waitFor("per correggere")) << session.screen();
  session.type("C");
  ASSERT_TRUE(session.waitFor("Nr.PROGR.")) << session.screen();
  // The radio has moved on since: the stored frequency is the one carried.
  radio.client({"F", "145500000", "M", "FM", "0"});
  // Contact number 1, a bare Enter, the new call, then three more bare Enters that leave the other
  // fields as they are.
  session.type("1\r\rI2ABC\r\r\r\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("Premi un tasto per proseguire")) << session.screen();
  // The correction adds a line with the same number and leaves the old one in place. A fresh
  // reading would have given 145500000 and FM.
  EXPECT_EQ(fileBytes(frequencies),
            "001;0930;I2XYZ;144300000;USB\r\n001;0930;I2ABC;144300000;USB\r\n");
}

// Whole degrees of the dummy rotator's azimuth, as rotctl reads it.
int azimuthOf(const HamlibDaemon& rotator) {
  // The reply starts with the azimuth, and stod stops after that first number. Rounding keeps 11.6
  // from being cut to 11.
  return static_cast<int>(std::lround(std::stod(rotator.client({"p"}))));
}

// Uses one session for three turns: a short one waited for to its end, a long one left running
// while the contact is stored, and one from the pause of the QRB query. Each starts wherever the
// previous one left the antenna, so their order matters.
TEST(StationContest, RTurnsTheAntennaAtTheConfirmationAndAtTheQrbQueryAndSStoresAtOnce) {
  TempDir dir;
  HamlibDaemon rotator("rotctld", dir.path());
  TmuxSession session(dir.path(), {{"TRAFILOG_ROTATOR", rotator.address()}});
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  1 ")) << session.screen();
  // JN65NM lies 12 degrees east of north from JN63GM: a short turn.
  steps::typeContact(session, "I2XYZ", "0930", "JN65NM");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  ASSERT_TRUE(session.waitFor("Azimut          12°")) << session.screen();
  session.type("R");
  // This text names the bearing reached, not the target, so the wait lasts as long as the turn and
  // needs more than the default limit.
  ASSERT_TRUE(session.waitFor("Rot a 12°", 20s)) << session.screen();
  EXPECT_EQ(session.row(12),
            "║                   Azimut          12°     Qrb   227 Km Rot a 12°             ║");
  // Asks the daemon itself, so that the notice on screen is not the only proof of the turn; two
  // degrees of tolerance allow for a stop slightly off.
  EXPECT_NEAR(azimuthOf(rotator), 12, 2);
  EXPECT_TRUE(session.row(15).find("Ok  [ S/N ]") != std::string::npos);
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  // One record is 37 bytes; after the second contact the log must hold 74.
  EXPECT_EQ(fileBytes(dir / steps::logName).size(), 37u);

  // A long turn: "S" right after "R" stores at once while the antenna moves.
  steps::typeContact(session, "I3ABC", "0931", "JN53GM");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("R");
  // The shorter text also matches the notice shown during the movement, as waiting for "Rot a"
  // would mean waiting for the arrival.
  ASSERT_TRUE(session.waitFor("Rot ")) << session.screen();
  // The arrow precedes the target bearing, here the 271 degrees of JN53GM seen from JN63GM.
  EXPECT_NE(session.row(12).find("-> 271°"), std::string::npos) << session.row(12);
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  3 ")) << session.screen();
  EXPECT_EQ(fileBytes(dir / steps::logName).size(), 74u);
  // The notice belongs to the contact just stored and must not stay on the next one's screen.
  EXPECT_EQ(session.screen().find("Rot "), std::string::npos);

  // The QRB query's pause: "R" turns and the pause goes on; Enter ends it.
  steps::backToIndex(session);
  session.type("2");
  ASSERT_TRUE(session.waitFor("per conoscere il Qrb")) << session.screen();
  session.type("A");
  ASSERT_TRUE(session.waitFor("WW Locator")) << session.screen();
  session.type("JN65NM\r");
  ASSERT_TRUE(session.waitFor("Premi un tasto per proseguire")) << session.screen();
  session.type("R");
  // The antenna may have gone far towards 271 degrees in the meantime, so the way back to 12 can
  // be long.
  ASSERT_TRUE(session.waitFor("Rot a 12°", 120s)) << session.screen();
  EXPECT_EQ(session.row(20),
            "║                   Qrb              227  Km   Azimut  12° Rot a 12°           ║");
  // "R" is a key too, yet it must not count as the one that ends the pause; the prompt has to be
  // there still.
  EXPECT_TRUE(session.waitFor("Premi un tasto per proseguire"));
  session.press("Enter");
  ASSERT_TRUE(session.waitForGone("Premi un tasto per proseguire")) << session.screen();
  EXPECT_EQ(session.screen().find("Rot a"), std::string::npos);
}

TEST(StationContest, DevicesThatFailNeverCostAContactAndShowOneNotice) {
  TempDir dir;
  auto radio = std::make_unique<HamlibDaemon>("rigctld", dir.path());
  auto rotator = std::make_unique<HamlibDaemon>("rotctld", dir.path());
  radio->client({"F", "432200000", "M", "USB", "2400"});
  TmuxSession session(
      dir.path(), {{"TRAFILOG_RIG", radio->address()}, {"TRAFILOG_ROTATOR", rotator->address()}});
  // The first contact runs with both daemons alive, so the failure strikes a session that has
  // already read the radio.
  ASSERT_NO_FATAL_FAILURE(callOnUhf(session, "I2XYZ"));
  session.type("0930\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  // Both daemons die in the middle of the contest.
  radio->kill();
  rotator->kill();
  // Started before the keys are sent, so the second allowed below includes the typing and the
  // program's attempt to reach the dead daemon.
  const auto start = steady_clock::now();
  session.type("I3ABC\r");
  ASSERT_TRUE(session.waitFor("Radio non risponde")) << session.screen();
  EXPECT_LT(steady_clock::now() - start, 1s);
  session.type("0931\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("R");
  ASSERT_TRUE(session.waitFor("Rotore non risponde")) << session.screen();
  std::string screen = session.screen();
  // The first and the last match are the same, so the notice appears once, although the radio is
  // due for another reading at the locator. Two failed searches would be equal as well; the check
  // of row 11 below rules that out.
  EXPECT_EQ(screen.find("Radio non risponde"), screen.rfind("Radio non risponde"));
  EXPECT_NE(session.row(11).find("0931 Radio non risponde"), std::string::npos) << session.row(11);
  // Each device reports on its own row: the radio beside the time, the rotator beside the
  // distance.
  EXPECT_NE(session.row(12).find("Km Rotore non risponde"), std::string::npos) << session.row(12);
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  3 ")) << session.screen();
  // Both contacts are in the log, the second stored with the two devices gone.
  EXPECT_EQ(fileBytes(dir / uhfLog).size(), 2u * 37);
  // The contact without a reading has no line.
  EXPECT_EQ(fileBytes(dir / (uhfLog + ".FRQ")), "001;0930;I2XYZ;432200000;USB\r\n");
}

TEST(StationContest, ARadioPortThatFailsCostsOneBoundedNotice) {
  // Each kind of failure gets its own listener, directory and session, so the checks on file size
  // and on the missing file start from nothing.
  for (Failing how : {Failing::silent, Failing::dropping, Failing::garbage}) {
    FailingListener port(how);
    const std::string address = port.address();
    // Adds the address to failure messages, which tells the rounds of the loop apart.
    SCOPED_TRACE(address);
    TempDir dir;
    TmuxSession session(dir.path(), {{"TRAFILOG_RIG", address}});
    ASSERT_NO_FATAL_FAILURE(steps::startContest(session, 'C', 'U'));
    session.type("1");
    ASSERT_TRUE(session.waitFor("QSO  Nr.      :  1 ")) << session.screen();
    const auto start = steady_clock::now();
    session.type("I2XYZ\r");
    ASSERT_TRUE(session.waitFor("Radio non risponde")) << session.screen();
    // The limit is the same for all three kinds: a port that accepts and stays silent may not hold
    // the operator longer than one that hangs up.
    EXPECT_LT(steady_clock::now() - start, 1s);
    session.type("0930\r\r\rJN53GM\r");
    ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
    session.type("S");
    ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
    EXPECT_EQ(fileBytes(dir / uhfLog).size(), 37u);
    // With no reading at all the frequency file is not even created, while the contact itself is
    // stored in full.
    EXPECT_FALSE(std::filesystem::exists(dir / (uhfLog + ".FRQ")));
  }
}

}  // namespace
