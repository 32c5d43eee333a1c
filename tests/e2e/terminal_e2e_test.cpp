/*
 * Checks how the program treats its terminal: windows that are too small, signals that end it, and
 * Ctrl-C as an ordinary key. Each case starts from the main menu, and a short wait for an exit
 * that must not come shows that the program is still running.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/temp_dir.hpp"

TEST(TerminalEndToEnd, SmallWindowShowsAMessageAndTheMenuComesBack) {
  TempDir dir;
  TmuxSession session(dir.path(), {}, 80, 24);
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  EXPECT_NE(session.row(1).find("╔"), std::string::npos) << "rows 1-24 shown";
  EXPECT_NE(session.row(24).find("╚"), std::string::npos) << session.screen();

  session.resize(60, 20);
  ASSERT_TRUE(session.waitFor("Finestra troppo piccola")) << session.screen();
  session.type("0");  // unseen, so not taken
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt);
  // The height is ample and the width one column short of 80, so the width alone has to keep the
  // message up. Success here means that waitForGone runs out.
  session.resize(79, 30);
  EXPECT_FALSE(session.waitForGone("Finestra troppo piccola", std::chrono::milliseconds(300)))
      << "still too narrow: " << session.screen();

  session.resize(100, 30);
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
  EXPECT_EQ(session.screen().find("Finestra troppo piccola"), std::string::npos);
  EXPECT_NE(session.row(5).find("1 ) SCRIVI LOG"), std::string::npos) << session.screen();

  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
}

TEST(TerminalEndToEnd, EndingSignalsGiveTheTerminalBack) {
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    TempDir dir;
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_GT(session.programPid(), 0);
    ASSERT_EQ(kill(session.programPid(), signalNumber), 0);
    // The expected status follows the shell's convention of 128 plus the signal number: 143 for
    // SIGTERM, 130 for SIGINT, 129 for SIGHUP.
    EXPECT_EQ(session.waitForExit(), 128 + signalNumber);
    EXPECT_TRUE(session.terminalModesRestored());
    EXPECT_TRUE(session.waitForGone("SCEGLI L'OPZIONE")) << "the program's screen is left";
  }
}

TEST(TerminalEndToEnd, CtrlCIsAKeyAndTheMenuStays) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  // The key goes through the terminal, unlike the signals sent with kill above; a terminal left in
  // its usual mode would turn it into SIGINT.
  session.press("C-c");
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt);
  EXPECT_NE(session.screen().find("SCEGLI L'OPZIONE"), std::string::npos);
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0);
}
