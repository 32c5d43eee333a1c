// Limits and crashes of the real program: a file-size limit reached by the
// next contact stops like a full disk, and a crash signal leaves the
// terminal as it was before the program started.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string records(int count) {
  std::string all;
  for (int n = 1; n <= count; ++n) {
    all += steps::record(
        n,
        std::string("I3A") + static_cast<char>('A' + n % 26) + static_cast<char>('A' + n / 26 % 26),
        "0900");
  }
  return all;
}

}  // namespace

// `ulimit -f 8` allows 4096 bytes: 110 contacts take 4070, so the 111th is
// cut after 26 bytes. It ends in "Disco pieno", the 26 bytes are taken back
// and the terminal is given back.
TEST(DrillLimits, FileSizeLimitAtTheNextContactIsAFullDisk) {
  TempDir dir;
  const std::string log = records(110);
  std::ofstream(dir / steps::logName, std::ios::binary) << log;
  TmuxSession session(dir.path(), {}, 80, 25, "ulimit -f 8");
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  ASSERT_NO_FATAL_FAILURE(steps::restore(session, 110));
  session.type("1");
  steps::typeContact(session, "I4ZZZ", "1000", "JN53GM");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Disco pieno"));
  std::string after = fileBytes(dir / steps::logName);
  EXPECT_EQ(after, log) << "the cut record is taken back";
  std::cout << "file-size limit drill: 4096-byte limit, log of " << after.size()
            << " bytes (110 contacts) after the fault\n";
}

TEST(DrillLimits, CrashSignalsGiveTheTerminalBackAndKillWithTheSameSignal) {
  for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    SCOPED_TRACE(strsignal(signalNumber));
    TempDir dir;
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
    session.type("1");
    ASSERT_TRUE(session.waitFor("Call  ( M = MENU )")) << session.screen();
    ASSERT_EQ(kill(session.programPid(), signalNumber), 0);
    EXPECT_EQ(session.waitForExit(), 128 + signalNumber);
    EXPECT_TRUE(session.terminalModesRestored());
  }
}
