// The index's clock on a real terminal: a pseudo-terminal, curses and the
// index, with a clock whose minutes last one real second.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "logging/index_menu.hpp"
#include "platform/terminal_console.hpp"

namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds realMinute = 1s;

// 14:30:00 at `start`, then a minute for every real second.
class FastClock final : public Clock {
 public:
  explicit FastClock(Steady::time_point start) : start_(start) {}
  std::string dateText() override { return "06-05-2026"; }
  std::string timeText() override {
    auto minutes = static_cast<int>(elapsed() / realMinute);
    return "14:" + std::to_string(30 + minutes) + ":00";
  }
  int millisecondsToNextSecond() override { return 1000 / 60; }
  int millisecondsToNextMinute() override {
    auto intoMinute = elapsed() % realMinute;
    return static_cast<int>(
               std::chrono::duration_cast<std::chrono::milliseconds>(realMinute - intoMinute)
                   .count()) +
           1;
  }

 private:
  Steady::duration elapsed() const { return Steady::now() - start_; }
  Steady::time_point start_;
};

// The index on the pseudo-terminal's other end, until a key ends it.
[[noreturn]] void runIndex(int terminal, Steady::time_point start) {
  setsid();
  dup2(terminal, STDIN_FILENO);
  dup2(terminal, STDOUT_FILENO);
  close(terminal);
  setenv("TERM", "xterm-256color", 1);
  {
    TerminalConsole console;
    FastClock clock(start);
    ProgramState state;
    state.contest.ownCall = "I1ABC";
    Ui ui(console, clock, state);
    showIndex(ui, indexAt(IndexStage::header).stage);
  }
  _exit(0);
}

// Sleeps the program went into, in all its threads so far.
long long voluntarySwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::atoll(line.c_str() + 24);
  }
  return -1;
}

struct Chunk {
  Steady::time_point at;
  std::string bytes;
};

// Everything the program writes until `until`.
std::vector<Chunk> readUntil(int terminal, Steady::time_point until, pid_t program,
                             std::vector<long long>& switchesAtChunk) {
  std::vector<Chunk> chunks;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now());
    if (left.count() <= 0) return chunks;
    pollfd wait{terminal, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[8192];
    ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) return chunks;
    chunks.push_back({Steady::now(), std::string(buffer, static_cast<std::size_t>(got))});
    switchesAtChunk.push_back(voluntarySwitches(program));
  }
}

}  // namespace

// Between two minute changes the terminal gets nothing and the program does
// not wake; at each change it gets the changed digit after a backspace (the
// hidden cursor waits just after the clock).
TEST(IndexClockOnTerminal, DrawsOnceAtEachMinuteAndNothingBetween) {
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  const Steady::time_point start = Steady::now();
  pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    close(master);
    runIndex(slave, start);
  }
  close(slave);
  constexpr int minutes = 3;
  std::vector<long long> switches;
  std::vector<Chunk> chunks =
      readUntil(master, start + minutes * realMinute + realMinute / 2, program, switches);
  ASSERT_EQ(write(master, "4", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // What came in each real second: the picture in the first, an update after.
  std::vector<std::string> byMinute(minutes + 1);
  std::vector<long long> switchesByMinute(minutes + 1, -1);
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    auto minute = static_cast<std::size_t>((chunks[i].at - start) / realMinute);
    ASSERT_LE(minute, static_cast<std::size_t>(minutes));
    byMinute[minute] += chunks[i].bytes;
    switchesByMinute[minute] = switches[i];
  }
  ASSERT_NE(byMinute[0].find("14:30"), std::string::npos);
  ASSERT_NE(byMinute[0].find("QUALE"), std::string::npos);
  for (int minute = 1; minute <= minutes; ++minute) {
    EXPECT_EQ(byMinute[minute], std::string("\b") + static_cast<char>('0' + minute)) << minute;
  }
  // A program that looked at the clock every second would sleep 60 times a
  // minute; this one sleeps once a minute, twice where a key or a signal came.
  ASSERT_GE(switchesByMinute[1], 0);
  EXPECT_LE(switchesByMinute[minutes] - switchesByMinute[1], 2 * (minutes - 1));
}
