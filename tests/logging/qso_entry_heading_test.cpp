#include <gtest/gtest.h>

#include "logging/first_contact_screen.hpp"
#include "logging/logging_session.hpp"
#include "platform/cp437.hpp"
#include "support/screen_picture.hpp"

namespace {

// Set-up at JN63GM, then "1" at the index and a contact typed up to its
// locator: the script runs out at the confirmation.
LoggingSession& typedUpToConfirmation(LoggingSession& session, const std::string& locator) {
  // The answers must be queued in the order of the prompts. Set-up puts the session on UTC 13:30,
  // and the three enters below accept that time and the proposed reports, hence 1330, 590001 and
  // 590000 on the screen.
  session.typeSetUp();
  session.console.type("1");
  session.console.line("I2XYZ");
  session.console.enter();
  session.console.enter();
  session.console.enter();
  session.console.line(locator);
  session.run({Screen::setUpContest});
  return session;
}

}  // namespace

TEST(EnterQsoHeading, ShownWithTheQrbBeforeTheConfirmation) {
  LoggingSession session;
  typedUpToConfirmation(session, "JN53GM");
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2XYZ
                   Ora (xxxx) (C = CALL) ? 1330
                   Azimut         271°     Qrb   161 Km
                   Rst Send     ? 590001
                   Rst Rec      ? 590000
                   WW Loc.      ? JN53GM                Ok  [ S/N ]  ?
)")));
  EXPECT_EQ(session.console.colourAt(12, 36), std::make_pair(15, 0));
  // Nothing is stored before "S".
  EXPECT_FALSE(std::filesystem::exists(session.dir / "V05'06'6") &&
               std::filesystem::file_size(session.dir / "V05'06'6") > 0);
}

// From JN63GM: the heading as rounded, none for the own sub-square and its
// antipode; the QRB as computeQrb gives it.
TEST(EnterQsoHeading, RowTwelveForEachLocator) {
  // 359.89 rounds to 360, which must appear as 0. AE66GL lies 180 degrees of longitude from JN63GM
  // at the opposite latitude. The distance is right-aligned, so Km keeps its place from 1 to
  // 20016.
  const std::pair<const char*, const char*> cases[] = {
      {"FN20XR", "Azimut         300°     Qrb  6803 Km"},
      {"JP63FM", "Azimut           0°     Qrb  2224 Km"},  // 359.89 degrees
      {"JN63GM", "Azimut                  Qrb     1 Km"},
      {"AE66GL", "Azimut                  Qrb 20016 Km"},
  };
  for (const auto& [locator, line] : cases) {
    LoggingSession session;
    typedUpToConfirmation(session, locator);
    EXPECT_EQ(session.console.row(12, 21, 56), cp437(line)) << locator;
  }
}

// A kept duplicate is stored with QRB 0, and that is what the row shows.
TEST(EnterQsoHeading, KeptDuplicateShowsQrbZero) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  // This contact is confirmed with "S" and so logged, which makes the next I2XYZ a duplicate and
  // brings up the extra question answered below.
  session.typeContact("I2XYZ", "JN53GM");
  session.console.line("I2XYZ");
  session.console.type("S");  // log it anyway
  session.console.enter();
  session.console.enter();
  session.console.enter();
  // The same locator gives 161 Km for a first contact; here only the distance drops to 0, while
  // the heading is still 271°.
  session.console.line("JN53GM");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.row(12, 21, 56), cp437("Azimut         271°     Qrb     0 Km"));
  // Shows that the script ran out at the confirmation and not at an earlier prompt.
  EXPECT_EQ(session.console.row(15, 55, 74), "   Ok  [ S/N ]  ?   ");
}
