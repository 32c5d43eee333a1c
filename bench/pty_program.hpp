#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "terminal_model.hpp"

using BenchClock = std::chrono::steady_clock;

// What the kernel counts for a process, summed over its threads
// (/proc/<pid>/task/*).
struct ProcessCounters {
  long long cpuTicks = 0;        // utime + stime from stat
  long long cpuNanoseconds = 0;  // first field of schedstat
  long long voluntarySwitches = 0;
  long long involuntarySwitches = 0;
};

// How the program is started: its TERM, and a library preloaded into it
// (none when empty).
struct Launch {
  std::string term = "xterm-256color";
  std::string preload;
  std::vector<std::string> arguments;    // after the program's name
  std::vector<std::string> environment;  // NAME=value, more
};

// One screen update: reads less than 100 ms apart.
struct Burst {
  BenchClock::time_point start;
  long long bytes = 0;
};

// The program under test on a pseudo-terminal of 80x25 that this process
// owns: keys are written to the master side and every byte the program sends
// to its terminal is read back, counted and fed to a terminal model.
class PtyProgram {
 public:
  PtyProgram(const std::string& program, const std::string& directory, const std::string& dataDrive,
             const Launch& launch = {});
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t pid() const { return pid_; }
  BenchClock::time_point started() const { return started_; }
  const TerminalModel& screen() const { return screen_; }
  long long bytesRead() const { return bytesRead_; }
  long long readsWithOutput() const { return reads_; }
  BenchClock::time_point lastOutput() const { return lastOutput_; }
  // Output comes in bursts, one a screen update: reads less than 100 ms
  // apart belong to one burst.
  long long bursts() const { return bursts_; }
  long long largestBurstBytes() const { return largestBurst_; }
  void forgetLargestBurst() { largestBurst_ = 0; }
  // Every burst since the last call of forgetBursts.
  const std::vector<Burst>& burstList() const { return burstList_; }
  void forgetBursts() { burstList_.clear(); }

  // Writes the key and returns the moment just before the write.
  BenchClock::time_point type(const std::string& key);

  // Reads the program's output until the condition holds on the screen;
  // returns the arrival time of the bytes that made it hold. Throws after
  // the timeout. With a watch, spins instead of sleeping and calls the watch
  // between reads.
  BenchClock::time_point waitFor(const std::function<bool(const TerminalModel&)>& condition,
                                 const char* what, std::chrono::milliseconds timeout,
                                 const std::function<void()>& watch = {});

  // Waits until the program sleeps for its next key with every byte it sent
  // read: it blocked again after the last key and the output is drained.
  void settle(std::chrono::milliseconds timeout);

  // Reads and counts output for the given time without sending anything.
  void drainFor(std::chrono::milliseconds duration);

  // The number of the system call the program is in, -1 while it runs.
  long systemCall() const;

  // Throws when a counter cannot be read: no figure is better than zero.
  ProcessCounters counters() const;
  // A field of /proc/<pid>/status in kB (VmHWM, RssAnon, RssFile, ...).
  long long statusKilobytes(const std::string& field) const;

 private:
  bool readOnce(int timeoutMilliseconds);
  bool sleepingForKey() const;

  pid_t pid_ = -1;
  int master_ = -1;
  BenchClock::time_point started_;
  BenchClock::time_point lastOutput_;
  TerminalModel screen_;
  long long bytesRead_ = 0;
  long long reads_ = 0;
  long long switchesAtLastKey_ = 0;
  long long bursts_ = 0;
  long long burstBytes_ = 0;
  long long largestBurst_ = 0;
  std::vector<Burst> burstList_;
};
