#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// strace attached to a running process, writing every call of the given set
// with its wall-clock start (-ttt), its duration (-T) and the file behind each
// descriptor (-y) into a file. With `threads`, every thread of the process.
class SyscallTrace {
 public:
  SyscallTrace(pid_t process, const std::string& calls, const std::string& output,
               bool threads = false);
  ~SyscallTrace();
  SyscallTrace(const SyscallTrace&) = delete;
  SyscallTrace& operator=(const SyscallTrace&) = delete;

  // Ends the trace; throws when strace ended by itself, which means it never
  // traced: no figure is better than zero.
  void stop();

 private:
  pid_t tracer_ = -1;
};

struct TracedCall {
  double start = 0;  // wall-clock seconds
  double end = 0;
  std::string name;
  std::string path;          // the file of the first argument's descriptor
  std::string data;          // the first text argument as strace shows it, quotes removed
  bool zeroTimeout = false;  // a look that cannot sleep: poll(..., 0) and the like
};

// The calls of a trace file, in the order they were made; the file is removed.
// Calls cut in two by other threads ("resumed") count once, at their start.
std::vector<TracedCall> tracedCalls(const std::string& traceFile);

double wallSeconds();
