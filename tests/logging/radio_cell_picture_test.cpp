// The radio cell beside the time question on a scripted console, the radio
// being Hamlib's dummy behind a real rigctld: its text, its warning colour,
// and no beep of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <optional>
#include <string>

#include "logging/logging_session.hpp"
#include "platform/station.hpp"
#include "support/hamlib_daemon.hpp"
#include "support/screen_picture.hpp"

namespace {

struct RadioCase {
  const char* what;
  const char* hertz;  // the dummy's frequency; none for a port nothing listens on
  const char* cell;   // row 11 from column 50, "" for none
};

// Row 11 is spliced between two raw literals, because a raw literal cannot take in a variable. The
// rest of the picture is the same for all three cases, so a radio warning that spills into another
// row fails the comparison.
std::string pictureWithCell(const std::string& cell) {
  std::string row11 = "                   Ora (xxxx) (C = CALL) ? 1330 " + cell;
  return framed(R"(
              UHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T UHF
                   ╔══════════════════════════════════════╗
                   ║             INPUT   QSO              ║
                   ╚══════════════════════════════════════╝
                     QSO  Nr.      :  1

                   Call  ( M = MENU )    ? I2XYZ
)" + row11 + R"(




 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║
 ║   Qrb medio  : 0                   ║                                     ║
 ║   Qrb max    : 0                   ║                                     ║
 ║   Qrb ultimo : 0                   ║                                     ║
 ║   Qso numero : 0                   ║                                     ║
 ║   Qso doppi  : 0                   ║                                     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)");
}

TEST(RadioCellPicture, OutOfBandOrSilentRadioIsOneWarningAtTheTimeQuestionInBandNone) {
  const RadioCase cases[] = {
      {"VHF frequency on a UHF contest", "145000000", "Radio 145.000 fuori banda"},
      {"in band", "432200000", ""},
      {"nothing at the port", nullptr, "Radio non risponde"},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.what);
    LoggingSession session;
    // The address starts as a port with no listener, and stays so for the silent radio; a started
    // daemon replaces it below.
    std::string address = "127.0.0.1:" + std::to_string(closedLoopbackPort());
    // Declared outside the if so that the daemon keeps running until the end of the loop body,
    // past the session that queries it.
    std::optional<HamlibDaemon> daemon;
    if (c.hertz != nullptr) {
      daemon.emplace("rigctld", session.dir.path());
      // Sets the frequency, then the mode with its passband, before the program first asks the
      // radio.
      daemon->client({"F", c.hertz, "M", "USB", "2400"});
      address = daemon->address();
    }
    setenv("TRAFILOG_RIG", address.c_str(), 1);
    auto made = stationFromEnvironment();
    // The variable is needed just while the station is made; clearing it at once keeps it from
    // reaching other tests.
    unsetenv("TRAFILOG_RIG");
    ASSERT_TRUE(std::holds_alternative<Station>(made));
    Station& station = std::get<Station>(made);
    // The session holds a pointer into "made", which therefore has to stay alive while run is
    // working.
    session.ui.station = &station;
    session.console.type("S");
    session.console.line("I1ABC");
    session.console.line("JN63GM");
    for (int answer = 0; answer < 3; ++answer) session.console.enter();
    // UHF band, drive C, then contact entry at the index. The call below is the last answer, so
    // the script stops at the time question with the cell on show.
    session.console.type("UC1");
    session.console.line("I2XYZ");
    session.run({Screen::setUpContest});
    EXPECT_EQ(session.console.beeps, 0);
    EXPECT_TRUE(screenIs(session.console, pictureWithCell(c.cell)));
    // Only row 11's cell is compared: blinking light red on black.
    const std::string cellColours = std::string(49, ' ') + std::string(std::strlen(c.cell), 'w');
    // The leading line break opens the picture and ten more skip rows 1 to 10. Colour 28 is light
    // red, 12, plus 16 for blinking.
    EXPECT_TRUE(coloursAre(
        session.console, "\n" + std::string(10, '\n') + cellColours + "\n" + std::string(14, '\n'),
        {{'w', {28, 0}}}));
  }
}

}  // namespace
