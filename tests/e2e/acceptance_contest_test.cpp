// A whole contest as its operator meets it, in the real program in an 80x25
// terminal: set-up, 45 contacts typed at full speed with a kept and a refused
// duplicate, a correction, a QRB query, a QTH conversion, "Fine", the stored
// contest list, "STAMPA LOG" to the print file and a further copy on the
// printer, "STAMPA RIEPILOGATIVO". Every file left behind is compared byte
// for byte with fixtures written from the rules for this contest.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

using steps::logName;

std::string fixture(const std::string& name) { return fixtureBytes("acceptance", name); }

// Contact n: its call, and the locator that gives a QRB known from the rules
// (JN63GM 1, JN53GM 161, FN20XR 6803, JN63GN 4, RE78IR 18533, AE66GL 20016).
std::string callOf(int n) {
  return std::string("I") + static_cast<char>('0' + n % 9 + 1) + static_cast<char>('A' + n % 26) +
         static_cast<char>('A' + n / 26) + "X";
}

std::string locatorOf(int n) {
  const char* const cycle[] = {"JN63GM", "JN53GM", "FN20XR", "JN63GN", "RE78IR", "AE66GL"};
  return cycle[n % 6];
}

std::string timeOf(int n) {
  std::string minutes = std::to_string(n - 1);
  return "14" + std::string(2 - minutes.size(), '0') + minutes;
}

void setUp(TmuxSession& session) {
  session.type("1");
  ASSERT_TRUE(session.waitFor("IMMISSIONE ORA UTC")) << session.screen();
  session.type("N");
  ASSERT_TRUE(session.waitFor("NOMINATIVO")) << session.screen();
  session.type("i1ab\rjn63gm\r5\r6\r2008\r");
  ASSERT_TRUE(session.waitFor("GAMMA")) << session.screen();
  session.type("vC");
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
}

// 45 contacts typed without waiting for the screen; contact 20 repeats the
// call of 3 and 33 that of 10, both kept; before 25 the call of 5 is typed
// and refused at the duplicate question.
void logContacts(TmuxSession& session) {
  session.type("1");
  std::string keys;
  for (int n = 1; n <= 45; ++n) {
    std::string call = n == 20 ? callOf(3) : n == 33 ? callOf(10) : callOf(n);
    if (n == 25) keys += callOf(5) + "\rN";
    keys += call + "\r";
    if (n == 20 || n == 33) keys += "S";
    keys += timeOf(n) + "\r\r\r" + locatorOf(n) + "\rS";
    if (n == 20 || n == 33) keys += "\r";  // "Premi ENTER"
  }
  session.type(keys);
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  46 ", std::chrono::seconds(30)))
      << session.screen();
  EXPECT_TRUE(session.waitFor("Qso doppi  : 2 ")) << session.screen();
  session.type("M\r");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
}

// Contact 8 (FN20XR) corrected to 15.17 at JN53GM; the QRB to FN20XR asked;
// the old QTH locator HF21D converted.
void correctAndAsk(TmuxSession& session) {
  session.type("2");
  ASSERT_TRUE(session.waitFor("Immetti l'opzione")) << session.screen();
  session.type("C");
  ASSERT_TRUE(session.waitFor("Nr.PROGR.")) << session.screen();
  session.type("8\r1517\r\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]   ?")) << session.screen();
  EXPECT_NE(session.screen().find("QRB     6803 "), std::string::npos) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("Premi un tasto per proseguire")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
  EXPECT_TRUE(session.waitFor("Qrb totale : 312145 ")) << session.screen();

  session.type("2");
  ASSERT_TRUE(session.waitFor("Immetti l'opzione")) << session.screen();
  session.type("A");
  ASSERT_TRUE(session.waitFor("WW Locator")) << session.screen();
  session.type("FN20XR\r");
  ASSERT_TRUE(session.waitFor("6803  Km")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Immetti l'opzione")) << session.screen();
  session.type("B");
  ASSERT_TRUE(session.waitFor("QUALE ERA IL QTH")) << session.screen();
  session.type("HF21D\r");
  ASSERT_TRUE(session.waitFor("JN75CP")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Immetti l'opzione")) << session.screen();
  session.type("M");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
}

void endOfWork(TmuxSession& session) {
  session.type("4");
  ASSERT_TRUE(session.waitFor("CONFERMI FINE LAVORO")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("registrati Nr. : 45 Qso")) << session.screen();
  ASSERT_TRUE(session.waitFor("PREMI UN TASTO:")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
}

void storedContestList(TmuxSession& session) {
  session.type("4");
  ASSERT_TRUE(session.waitFor("Premi un tasto per proseguire")) << session.screen();
  EXPECT_NE(session.screen().find(logName), std::string::npos) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
}

}  // namespace

TEST(AcceptanceEndToEnd, WholeContestFromSetUpToSummarySheet) {
  TempDir dir;
  const std::string sheets = fixture(logName + ".CPY");
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_NO_FATAL_FAILURE(setUp(session));
    ASSERT_NO_FATAL_FAILURE(logContacts(session));
    ASSERT_NO_FATAL_FAILURE(correctAndAsk(session));
    ASSERT_NO_FATAL_FAILURE(endOfWork(session));
    ASSERT_NO_FATAL_FAILURE(storedContestList(session));
    ASSERT_NO_FATAL_FAILURE(steps::printLogToFile(session, std::chrono::seconds(20)));
    EXPECT_EQ(fileBytes(dir / (logName + ".CPY")), sheets);
    session.type("S");
    ASSERT_TRUE(waitForSize(dir / "LPT1.PRN", sheets.size())) << session.screen();
    ASSERT_TRUE(session.waitFor("Un'altra copia")) << session.screen();
    session.type("Q");
    ASSERT_EQ(session.waitForExit(), 0) << session.screen();
  }
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_NO_FATAL_FAILURE(steps::printSummary(session));
    session.type("0");
    ASSERT_EQ(session.waitForExit(), 0) << session.screen();
  }
  EXPECT_EQ(fileBytes(dir / logName), fixture(logName));
  EXPECT_EQ(fileBytes(dir / (logName + ".BAK")), fixture(logName));
  EXPECT_EQ(fileBytes(dir / (logName + ".DA1")), fixture(logName + ".DA1"));
  EXPECT_EQ(fileBytes(dir / (logName + ".DA2")), fixture(logName + ".DA2"));
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), fixture("ROSSI.PER"));
  EXPECT_EQ(fileBytes(dir / (logName + ".CPY")), sheets);
  EXPECT_EQ(fileBytes(dir / "LPT1.PRN"), sheets + fixture("summary.txt"));
  // Nothing else is left behind but the two listings that the summary
  // dialog leaves in the current directory.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{logName, logName + ".BAK", logName + ".DA1",
                                          logName + ".DA2", logName + ".CPY", "ROSSI.PER",
                                          "LPT1.PRN", "DIR.DAT", "DIR1.DAT"}));
}
