/*
 * Walks once through the preface, the main menu and the exit, in a single session whose checks
 * build on each other. The running clock serves as the sign of life: its text is read from the
 * menu row and must vanish from the screen, both before and after a wrong key.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.hpp"
#include "support/temp_dir.hpp"

namespace {

// Row 20 of the menu: the time at column 5, "hh:mm:ss" (after the frame's
// "║", three bytes of UTF-8, and three blanks).
std::string menuTime(const TmuxSession& session) { return session.row(20).substr(6, 8); }

}  // namespace

TEST(MainMenuEndToEnd, PrefaceMenuClockWrongKeyAndExit) {
  TempDir dir;
  TmuxSession session(dir.path());

  ASSERT_TRUE(session.waitFor("P R E F A Z I O N E")) << session.screen();
  EXPECT_NE(session.screen().find("╔═══"), std::string::npos) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("'SCRIVI LOG'")) << session.screen();
  session.press("Up");  // a key without a character passes a page too
  ASSERT_TRUE(session.waitFor("'STAMPA LOG'")) << session.screen();
  session.type("x");
  ASSERT_TRUE(session.waitFor("'STAMPA RIEPILOGATIVO'")) << session.screen();
  session.press("F1");

  ASSERT_TRUE(session.waitFor("T R A F I L O G")) << session.screen();
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
  // substr counts bytes, not columns: the frame character takes three, so 37 bytes cover the first
  // 35 columns.
  EXPECT_EQ(session.row(5).substr(0, 37), "║    1 ) SCRIVI LOG                ");
  EXPECT_EQ(session.row(13).substr(0, 37), "║    0 ) USCITA (DOS)              ");
  EXPECT_NE(menuTime(session).find_first_of("0123456789"), std::string::npos) << session.row(20);

  std::string firstTime = menuTime(session);
  // The clock shows seconds, so a time just read should be gone well within three seconds.
  ASSERT_TRUE(session.waitForGone(firstTime, std::chrono::seconds(3))) << session.screen();

  session.type("5");
  std::string afterWrongKey = session.screen();
  EXPECT_TRUE(session.waitFor("SCRIVI LOG"));
  // Here the wait is meant to run out: no exit status within 300 ms means that the wrong key did
  // not end the program.
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt) << afterWrongKey;
  std::string timeAfterWrongKey = menuTime(session);
  ASSERT_TRUE(session.waitForGone(timeAfterWrongKey, std::chrono::seconds(3))) << session.screen();

  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
  EXPECT_TRUE(session.terminalModesRestored());
  // The pane outlives the program, so its screen can still be read after the exit and must no
  // longer show the menu.
  EXPECT_EQ(session.screen().find("SCRIVI LOG"), std::string::npos) << session.screen();
}
