/*
 * Runs strace on a process and turns its output file into a list of calls with start, end, path
 * and data. The trace lasts from the constructor to stop(), and the file is meant to be parsed
 * after that, when strace has ended and written it out. Parsing works on the text of each line and
 * passes over lines that do not have the form of a call.
 */
#include "syscall_trace.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

SyscallTrace::SyscallTrace(pid_t process, const std::string& calls, const std::string& output,
                           bool threads) {
  tracer_ = fork();
  if (tracer_ == 0) {
    std::string pid = std::to_string(process);
    std::string set = "trace=" + calls;
    if (threads) {
      execlp("strace", "strace", "-qq", "-f", "-ttt", "-T", "-y", "-e", set.c_str(), "-o",
             output.c_str(), "-p", pid.c_str(), static_cast<char*>(nullptr));
    } else {
      execlp("strace", "strace", "-qq", "-ttt", "-T", "-y", "-e", set.c_str(), "-o", output.c_str(),
             "-p", pid.c_str(), static_cast<char*>(nullptr));
    }
    // Reached only if strace could not be started; the parent learns of it in stop(), not here.
    _exit(127);
  }
  if (tracer_ < 0) throw std::runtime_error("cannot start strace");
}

SyscallTrace::~SyscallTrace() {
  if (tracer_ > 0) {
    kill(tracer_, SIGINT);
    waitpid(tracer_, nullptr, 0);
  }
}

void SyscallTrace::stop() {
  int status = 0;
  // A tracer that has already ended before it was told to did not cover the whole measurement, so
  // this is an error. Setting tracer_ to -1 keeps the destructor from signalling a process number
  // that is no longer ours.
  if (waitpid(tracer_, &status, WNOHANG) == tracer_) {
    tracer_ = -1;
    throw std::runtime_error("strace could not trace the program");
  }
  kill(tracer_, SIGINT);
  waitpid(tracer_, &status, 0);
  tracer_ = -1;
}

namespace {

// "1234 " in front of a call when threads are traced.
std::size_t afterThread(const std::string& line) {
  std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return 0;
  // The time has a point and the thread number has none: "1234 1700.5 read(" gives 5, while
  // "1700.5 read(" gives 0.
  return line.find('.') < blank ? 0 : blank + 1;
}

std::string quotedText(const std::string& line, std::size_t from) {
  std::size_t open = line.find('"', from);
  if (open == std::string::npos) return {};
  std::string text;
  for (std::size_t at = open + 1; at < line.size() && line[at] != '"'; ++at) {
    // Drops the backslash and keeps the character after it, so an escaped quote does not end the
    // text, and a newline shown as \n comes out as the letter n.
    if (line[at] == '\\' && at + 1 < line.size()) ++at;
    text += line[at];
  }
  return text;
}

}  // namespace

std::vector<TracedCall> tracedCalls(const std::string& traceFile) {
  std::ifstream lines(traceFile);
  std::vector<TracedCall> calls;
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = afterThread(line);
    std::size_t blank = line.find(' ', at);
    std::size_t open = line.find('(', at);
    if (blank == std::string::npos || open == std::string::npos || open < blank) continue;
    if (line.compare(blank + 1, 4, "<...") == 0) continue;  // the end of a call cut in two
    TracedCall call;
    call.start = std::atof(line.c_str() + at);
    call.name = line.substr(blank + 1, open - blank - 1);
    std::size_t pathOpen = line.find('<', open);
    std::size_t pathClose = line.find('>', pathOpen);
    std::size_t firstComma = line.find(',', open);
    // The path counts only if it stands in the first argument, before the first comma; otherwise
    // the brackets of the duration at the line's end could be taken for one.
    if (pathOpen != std::string::npos && pathClose != std::string::npos &&
        (firstComma == std::string::npos || pathOpen < firstComma))
      call.path = line.substr(pathOpen + 1, pathClose - pathOpen - 1);
    call.data = quotedText(line, open);
    // The last bracket holds the time spent in the call: a start of 10.5 with <0.002> ends at
    // 10.502. Without one the end equals the start.
    std::size_t durationOpen = line.rfind('<');
    double duration = durationOpen != std::string::npos && durationOpen > open
                          ? std::atof(line.c_str() + durationOpen + 1)
                          : 0;
    call.end = call.start + duration;
    // Finds the bracket that closes the arguments, searching back from the result, as text after
    // the result may have brackets too. In "poll([...], 1, 0) = 0 (Timeout)" the three characters
    // before it are ", 0".
    std::size_t close = line.rfind(')', line.rfind(" = "));
    call.zeroTimeout =
        close != std::string::npos && close >= 3 &&
        (line.compare(close - 3, 3, ", 0") == 0 || line.compare(close - 3, 3, "=0}") == 0);
    calls.push_back(call);
  }
  // The file can be parsed only once; a second call with the same name finds nothing and returns
  // an empty list.
  std::filesystem::remove(traceFile);
  return calls;
}

// Seconds since the epoch, the scale of strace's -ttt times, so the two can be compared; the
// steady clock has another origin.
double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
