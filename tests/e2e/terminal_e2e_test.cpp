/*
 * Runs the program in a tmux pane and checks how it treats the terminal when the window is too
 * small, when signals arrive from outside and when Ctrl-C is typed. Each test builds a TempDir and
 * a TmuxSession, lets the steps bring the program to a known screen, acts on it, then asks the
 * session for the screen, the exit status or the terminal modes. The two parameterised suites
 * repeat one body for each signal in their lists.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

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
  // nullopt means that no exit status was written within the 300 ms, so the program is still
  // running.
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt);
  // 30 rows are enough but 79 columns are one short of the 80 that showed the menu, so here the
  // width alone keeps the message up.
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

// With dumpsCore false the wrapper must record 0, an ordinary exit with status 128 + number; with
// true it must record the signal itself.
struct EndingSignal {
  int number;
  bool dumpsCore;  // the program must still die of it, after giving the terminal back
};

// googletest finds this by argument-dependent lookup and prints the signal's description for a
// parameter instead of its raw bytes.
void PrintTo(const EndingSignal& signal, std::ostream* out) { *out << strsignal(signal.number); }

class SignalEndsTheProgram : public testing::TestWithParam<EndingSignal> {};

// Every signal whose default action ends the program, sent during QSO entry.
TEST_P(SignalEndsTheProgram, AfterGivingTheTerminalBack) {
  const EndingSignal signal = GetParam();
  TempDir dir;
  // The limit is set in the shell that then becomes the program, so the core-dumping signals leave
  // no core file.
  TmuxSession session(dir.path(), {}, 80, 25, "ulimit -c 0");
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  1 ")) << session.screen();
  // Without this, the last check would also pass for a program that had never entered the
  // alternate screen.
  ASSERT_TRUE(session.alternateScreenOn());
  ASSERT_EQ(kill(session.programPid(), signal.number), 0);
  // The status is the same for both kinds of ending: SIGTERM (15) gives 143 and SIGSEGV (11) gives
  // 139. Only endingSignal() tells an exit from a death.
  EXPECT_EQ(session.waitForExit(), 128 + signal.number);
  EXPECT_EQ(session.endingSignal(), signal.dumpsCore ? signal.number : 0);
  EXPECT_TRUE(session.terminalModesRestored());
  EXPECT_FALSE(session.alternateScreenOn());
}

// SIGKILL is in neither list, since no program can catch it, and SIGPIPE has its own test below.
std::vector<EndingSignal> endingSignals() {
  std::vector<EndingSignal> signals;
  for (int number : {SIGHUP, SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGIO, SIGVTALRM, SIGPROF,
                     SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 7, SIGRTMAX})
    signals.push_back({number, false});
  for (int number : {SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGXCPU, SIGSYS})
    signals.push_back({number, true});
  return signals;
}

INSTANTIATE_TEST_SUITE_P(EverySignal, SignalEndsTheProgram, testing::ValuesIn(endingSignals()),
                         [](const testing::TestParamInfo<EndingSignal>& param) {
                           // Test names may not hold the spaces of strsignal's text, so the number
                           // is used: SIGINT becomes signal2.
                           return "signal" + std::to_string(param.param.number);
                         });

class SignalStopsTheProgram : public testing::TestWithParam<int> {};

// A stop from outside gives the terminal back while the program stands, and
// going on draws the screen again.
TEST_P(SignalStopsTheProgram, WithTheTerminalGivenBackAndGoesOnWithTheScreen) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_EQ(kill(session.programPid(), GetParam()), 0);
  // kill() returns before the program has acted, so the modes are read only after the alternate
  // screen is seen to be off.
  EXPECT_TRUE(session.waitUntil([&] { return !session.alternateScreenOn(); }));
  EXPECT_EQ(session.terminalModesNow(), session.savedTerminalModes());
  ASSERT_EQ(kill(session.programPid(), SIGCONT), 0);
  EXPECT_TRUE(session.waitUntil([&] { return session.alternateScreenOn(); }));
  EXPECT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
  EXPECT_TRUE(session.terminalModesRestored());
}

// SIGSTOP is left out because it cannot be caught: the program would have no chance to give the
// terminal back.
INSTANTIATE_TEST_SUITE_P(EveryStop, SignalStopsTheProgram,
                         testing::Values(SIGTSTP, SIGTTIN, SIGTTOU),
                         [](const testing::TestParamInfo<int>& param) {
                           return "signal" + std::to_string(param.param);
                         });

TEST(TerminalEndToEnd, SigpipeFromOutsideIsIgnored) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  // SIGPIPE ends a process by default, so surviving it and then obeying "0" shows that it had no
  // effect.
  ASSERT_EQ(kill(session.programPid(), SIGPIPE), 0);
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt);
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
}

TEST(TerminalEndToEnd, CtrlCIsAKeyAndTheMenuStays) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  // Were the terminal to turn this key into SIGINT, the program would end with 130 (128 + 2), as
  // in the signal suite.
  session.press("C-c");
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(300)), std::nullopt);
  EXPECT_NE(session.screen().find("SCEGLI L'OPZIONE"), std::string::npos);
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0);
}
