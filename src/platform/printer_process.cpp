/*
 * Runs a command as a child process fed through a pipe and tells how it ended. A second pipe
 * carries an exec error back to startPrinterProcess, so a command that cannot be run fails at the
 * start and not by a later exit status. The caller writes to the input end, may let
 * awaitReadOrEnded watch the pipe drain, and finishes with awaitPrinterProcess or
 * killPrinterProcess. The bounded waits only look at the child; its status stays uncollected until
 * reaped takes it, which keeps the id valid until then.
 */
#include "platform/printer_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/pipe_pair.hpp"
#include "platform/ready_within.hpp"

namespace {

// How often endedWithinLooking looks.
constexpr std::chrono::milliseconds exitLook{20};

[[noreturn]] void runChild(int input, int output, int status, std::vector<std::string>& words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setpgid(0, 0);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // An ignored signal stays ignored across exec, so the default is put back for the command.
  signal(SIGPIPE, SIG_DFL);
  execvp(arguments[0], arguments.data());
  int error = errno;
  ssize_t ignored = ::write(status, &error, sizeof error);
  (void)ignored;
  // Not exit: that would run the parent's exit handlers and flush its copied stdio buffers a
  // second time.
  _exit(127);
}

// The exec error the child reports on its status pipe, or 0 when the
// command runs (the pipe closes at exec).
int execErrorOf(int statusPipe) {
  int error = 0;
  ssize_t got;
  do {
    got = ::read(statusPipe, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got > 0 ? error : 0;
}

// Nothing comes back only when the options hold WNOHANG and the child still runs; with 0 the call
// blocks until it has ended.
std::optional<int> reaped(pid_t id, int options) {
  int status = 0;
  pid_t got;
  do {
    got = waitpid(id, &status, options);
  } while (got < 0 && errno == EINTR);
  if (got == id) return status;
  if (got < 0) return W_EXITCODE(127, 0);  // already gone: not a sound end
  return std::nullopt;
}

// Where the system has no process descriptors to wait on, looks now and
// then.
bool endedWithinLooking(pid_t id, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    // WNOWAIT leaves the status for reaped to collect. An error here means there is no such child
    // to wait for, which counts as ended.
    if (waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
    if (info.si_pid == id) return true;
    std::this_thread::sleep_for(exitLook);
  }
  return false;
}

// A process descriptor turns readable when the process ends, and polling it reaps nothing.
bool endedWithin(pid_t id, std::chrono::milliseconds bound) {
  int descriptor = static_cast<int>(syscall(SYS_pidfd_open, id, 0));
  if (descriptor < 0) return endedWithinLooking(id, bound);
  bool ended = readyWithin(descriptor, POLLIN, bound);
  ::close(descriptor);
  return ended;
}

std::size_t bytesInPipe(int descriptor) {
  int count = 0;
  // A failed look counts as an empty pipe, so awaitReadOrEnded does not wait on it.
  if (ioctl(descriptor, FIONREAD, &count) != 0 || count < 0) return 0;
  return static_cast<std::size_t>(count);
}

}  // namespace

int startPrinterProcess(std::vector<std::string> words, int output, PrinterProcess& started) {
  int data[2];
  int status[2];
  if (int error = openTwoPipes(data, status)) return error;
  pid_t child = fork();
  if (child == 0) runChild(data[0], output, status[1], words);
  if (child > 0) setpgid(child, child);  // the child does it too: whichever runs first
  int error = child < 0 ? errno : 0;
  ::close(data[0]);
  ::close(status[1]);
  // Our copy of the write end must be closed by now: while it is open, this read would never meet
  // the end of file that means the exec went through.
  if (child > 0) error = execErrorOf(status[0]);
  ::close(status[0]);
  if (error != 0) {
    ::close(data[1]);
    // The child exits by itself after a failed exec; collecting it leaves no zombie.
    if (child > 0) reaped(child, 0);
    return error;
  }
  // The two ends of a pipe have separate status flags, so the command's own input still blocks as
  // it expects.
  fcntl(data[1], F_SETFL, fcntl(data[1], F_GETFL) | O_NONBLOCK);
  started = {data[1], child};
  return 0;
}

std::optional<int> awaitPrinterProcess(pid_t id, std::chrono::milliseconds bound) {
  if (!endedWithin(id, bound)) return std::nullopt;
  return reaped(id, 0);
}

void killPrinterProcess(pid_t id) {
  kill(-id, SIGKILL);
  // Reaches the command even when no group bears its number. Reaping comes last, since the id may
  // be reused after it.
  kill(id, SIGKILL);
  reaped(id, 0);
}

bool awaitReadOrEnded(const PrinterProcess& process, std::chrono::milliseconds bound,
                      std::size_t& unread) {
  auto lastTaken = std::chrono::steady_clock::now();
  std::size_t left = bytesInPipe(process.input);
  while (left > 0) {
    // This wait is also the pause between two looks at the pipe.
    if (endedWithin(process.id, exitLook)) {
      unread = bytesInPipe(process.input);
      return true;
    }
    std::size_t now = bytesInPipe(process.input);
    // Any byte read starts the bound again: with 30 s, a fall from 4096 to 1024 bytes at second 29
    // allows another 30 s from there.
    if (now < left) lastTaken = std::chrono::steady_clock::now();
    if (std::chrono::steady_clock::now() - lastTaken >= bound) return false;
    left = now;
  }
  unread = 0;
  return true;
}
