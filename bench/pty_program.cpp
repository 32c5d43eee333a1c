/*
 * Drives a program on a pseudo-terminal and measures it from outside. Output comes in through one
 * method, readOnce, which counts the bytes, groups them into bursts and feeds the screen model;
 * waiting, settling and draining are loops around it, so the screen and the totals move on only
 * while one of them runs. What the program is doing and what it has used is read from its files
 * under /proc. Typing notes the count of voluntary switches, and settling later compares against
 * it to tell a new sleep from the old one.
 */
#include "pty_program.hpp"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string readWhole(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The newline in front makes the name match only at the start of a line: voluntary_ctxt_switches
// is not found inside nonvoluntary_ctxt_switches. The 2 skips that newline and the colon, and
// atoll skips the blanks before the number. A missing field gives -1.
long long statusField(const std::string& status, const std::string& name) {
  std::size_t at = status.find("\n" + name + ":");
  if (at == std::string::npos) return -1;
  return std::atoll(status.c_str() + at + name.size() + 2);
}

// The system calls a curses program sleeps in while it waits for a key
// (x86-64 and aarch64 numbers).
bool isKeyWait(long number) {
#if defined(__x86_64__)
  return number == 0 || number == 7 || number == 23 || number == 270 || number == 271;
#elif defined(__aarch64__)
  return number == 63 || number == 72 || number == 73;
#else
  // Without a list of numbers for this processor, a sleep in whatever system call counts as
  // waiting for a key.
  return number >= 0;
#endif
}

}  // namespace

PtyProgram::PtyProgram(const std::string& program, const std::string& directory,
                       const std::string& dataDrive, const Launch& launch)
    : screen_(25, 80) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  started_ = BenchClock::now();
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  // The child leaves through execv or _exit, never by a return or an exception, which would run
  // the parent's code a second time.
  if (pid_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv("TERM", launch.term.c_str(), 1);
    if (!launch.preload.empty()) setenv("LD_PRELOAD", launch.preload.c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TRAFILOG_DRIVE_A", dataDrive.c_str(), 1);
    // putenv keeps the pointer it is given, so each setting gets a copy of its own that is not
    // freed.
    for (const std::string& setting : launch.environment) putenv(strdup(setting.c_str()));
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& argument : launch.arguments)
      arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    _exit(127);
  }
  // Gives the first read a time to be compared with: output within 100 ms of the start opens no
  // new burst in the count, though it still gets an entry in the list.
  lastOutput_ = started_;
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    // The kill cannot be caught or ignored, so the wait after it ends, and it leaves no zombie
    // behind.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

BenchClock::time_point PtyProgram::type(const std::string& key) {
  // Taken before the write: read afterwards, the count could already hold the sleep that follows
  // this key, and sleepingForKey would wait for one more.
  switchesAtLastKey_ = counters().voluntarySwitches;
  auto now = BenchClock::now();
  if (write(master_, key.data(), key.size()) != static_cast<ssize_t>(key.size())) {
    throw std::runtime_error("cannot write a key to the terminal");
  }
  return now;
}

// Makes at most one read, waiting up to the timeout for it. True means that bytes arrived; a
// timeout and an interrupted poll both give false, so callers loop on their own deadline.
bool PtyProgram::readOnce(int timeoutMilliseconds) {
  pollfd input{master_, POLLIN, 0};
  int ready = poll(&input, 1, timeoutMilliseconds);
  if (ready < 0 && errno == EINTR) return false;
  if (ready < 0) throw std::runtime_error("poll on the terminal failed");
  if (ready == 0) return false;
  char buffer[65536];
  ssize_t count = read(master_, buffer, sizeof buffer);
  auto now = BenchClock::now();
  if (count <= 0) throw std::runtime_error("the program closed its terminal");
  bytesRead_ += count;
  ++reads_;
  // The gap is measured from the read before, not from the start of the burst: reads at 0, 60 and
  // 140 ms are one burst, and a read at 250 ms opens the next.
  bool newBurst = now - lastOutput_ > std::chrono::milliseconds(100);
  if (newBurst) {
    ++bursts_;
    burstBytes_ = 0;
  }
  // After forgetBursts the list is empty while a burst may still be going on; the entry made here
  // keeps back() valid below.
  if (newBurst || burstList_.empty()) burstList_.push_back({now, 0});
  burstBytes_ += count;
  burstList_.back().bytes += count;
  largestBurst_ = std::max(largestBurst_, burstBytes_);
  lastOutput_ = now;
  screen_.feed(std::string_view(buffer, static_cast<std::size_t>(count)));
  return true;
}

BenchClock::time_point PtyProgram::waitFor(
    const std::function<bool(const TerminalModel&)>& condition, const char* what,
    std::chrono::milliseconds timeout, const std::function<void()>& watch) {
  auto deadline = BenchClock::now() + timeout;
  // The condition is tested before any read, so a screen that already satisfies it returns at once
  // with the time of earlier output.
  while (!condition(screen_)) {
    if (BenchClock::now() > deadline) {
      throw std::runtime_error(std::string("timed out waiting for ") + what + "; screen:\n" +
                               screen_.text());
    }
    if (watch) watch();
    readOnce(watch ? 0 : 10);
  }
  return lastOutput_;
}

bool PtyProgram::sleepingForKey() const {
  std::string stat = readWhole("/proc/" + std::to_string(pid_) + "/stat");
  // The name in brackets may itself hold blanks and brackets, so the last closing bracket marks
  // its end; the state letter stands two places after it.
  std::size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'S')
    return false;
  std::string call = readWhole("/proc/" + std::to_string(pid_) + "/syscall");
  // While the process runs, the file holds a word instead of a call number.
  if (call.empty() || call[0] < '0' || call[0] > '9') return false;
  if (!isKeyWait(std::atol(call.c_str()))) return false;
  // Just after a key the program may still be in its old sleep. Only a voluntary switch since
  // type() shows that it has moved on.
  return counters().voluntarySwitches > switchesAtLastKey_;
}

long PtyProgram::systemCall() const {
  std::string call = readWhole("/proc/" + std::to_string(pid_) + "/syscall");
  if (call.empty() || call[0] < '0' || call[0] > '9') return -1;
  return std::atol(call.c_str());
}

void PtyProgram::settle(std::chrono::milliseconds timeout) {
  auto deadline = BenchClock::now() + timeout;
  for (;;) {
    while (readOnce(0)) {
    }
    if (sleepingForKey()) {
      // Output may have come between the last empty read and the check of the sleep. Only if
      // nothing is there now is the program both asleep and drained; otherwise start again.
      if (!readOnce(0)) return;
      continue;
    }
    if (BenchClock::now() > deadline) throw std::runtime_error("the program did not settle");
    readOnce(1);
  }
}

void PtyProgram::drainFor(std::chrono::milliseconds duration) {
  auto end = BenchClock::now() + duration;
  for (auto now = BenchClock::now(); now < end; now = BenchClock::now()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    // The cast cuts off part of a millisecond, so with 0.4 ms left the timeout would be 0 and the
    // loop would spin; the 1 rounds it up, at the price of ending slightly late.
    readOnce(static_cast<int>(left) + 1);
  }
}

namespace {

std::string readOrThrow(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  if (!file || text.str().empty()) throw std::runtime_error("cannot read " + path.string());
  return text.str();
}

long long fieldOrThrow(const std::string& status, const std::string& name,
                       const std::filesystem::path& path) {
  long long value = statusField(status, name);
  if (value < 0) throw std::runtime_error("no " + name + " in " + path.string());
  return value;
}

void addThread(const std::filesystem::path& task, ProcessCounters& sum) {
  std::string stat = readOrThrow(task / "stat");
  std::size_t close = stat.rfind(')');
  std::istringstream fields(close == std::string::npos ? "" : stat.substr(close + 2));
  std::string field;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  int number = 3;
  // The counter reaches 16 only after field 15 was read, so a value of 15 or less below means that
  // the line was too short.
  for (; number <= 15 && fields >> field; ++number) {
    if (number == 14 || number == 15) sum.cpuTicks += std::atoll(field.c_str());
  }
  if (number <= 15) throw std::runtime_error("short " + (task / "stat").string());
  std::string schedstat = readOrThrow(task / "schedstat");
  if (schedstat[0] < '0' || schedstat[0] > '9')
    throw std::runtime_error("no run time in " + (task / "schedstat").string());
  sum.cpuNanoseconds += std::atoll(schedstat.c_str());
  std::string status = readOrThrow(task / "status");
  sum.voluntarySwitches += fieldOrThrow(status, "voluntary_ctxt_switches", task / "status");
  sum.involuntarySwitches += fieldOrThrow(status, "nonvoluntary_ctxt_switches", task / "status");
}

}  // namespace

ProcessCounters PtyProgram::counters() const {
  std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  ProcessCounters sum;
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    // A thread that ended while the list was read (the station memory's
    // build, a device's worker) has nothing more to count; its figures are
    // added only when all were read. Any other counter that cannot be read stops.
    try {
      // Summed apart first: if the thread ends halfway through, its partial figures are dropped
      // with this object.
      ProcessCounters thread;
      addThread(task.path(), thread);
      sum.cpuTicks += thread.cpuTicks;
      sum.cpuNanoseconds += thread.cpuNanoseconds;
      sum.voluntarySwitches += thread.voluntarySwitches;
      sum.involuntarySwitches += thread.involuntarySwitches;
    } catch (const std::runtime_error&) {
      // The stat file tells the two cases apart: if it is gone the thread has ended, if it is
      // still there the failure is real and goes on to the caller.
      if (std::filesystem::exists(task.path() / "stat")) throw;
      continue;
    }
    ++threads;
  }
  if (threads == 0) throw std::runtime_error("no threads in " + tasks.string());
  return sum;
}

long long PtyProgram::statusKilobytes(const std::string& field) const {
  return statusField(readWhole("/proc/" + std::to_string(pid_) + "/status"), field);
}
