#include "platform/printer.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/command_words.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

namespace {

const char* const unavailableText = "Periferica non disponibile";

// Writes all bytes; the error number of a failed write, or 0.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string withLineEnd(std::string_view line) { return std::string(line) + "\r\n"; }

// A printer device or a file standing in for the port, appended to.
class PortPrinter final : public LineSink {
 public:
  PortPrinter(int descriptor, std::filesystem::path path, bool isDevice)
      : descriptor_(descriptor), path_(std::move(path)), isDevice_(isDevice) {}
  ~PortPrinter() override { closeQuietly(descriptor_); }

  void writeLine(std::string_view line) override {
    int error = writeAll(descriptor_, withLineEnd(line));
    if (error == 0) return;
    if (isDevice_) stopForDevice(error, place_);
    stopForFile(error, path_, place_);
  }
  void close(std::string_view) override { closeQuietly(std::exchange(descriptor_, -1)); }
  void setPlace(std::string_view place) { place_ = place; }

 private:
  int descriptor_;
  std::filesystem::path path_;
  bool isDevice_;
  std::string place_;
};

// A command that receives the bytes on its standard input.
class CommandPrinter final : public LineSink {
 public:
  CommandPrinter(int descriptor, pid_t child, std::string place)
      : descriptor_(descriptor), child_(child), place_(std::move(place)) {}
  ~CommandPrinter() override { finish(); }

  void writeLine(std::string_view line) override {
    int error = writeAll(descriptor_, withLineEnd(line));
    if (error != 0) stopForDevice(error == EPIPE ? EIO : error, place_);
  }
  void close(std::string_view) override { finish(); }

 private:
  void finish() {
    closeQuietly(std::exchange(descriptor_, -1));
    if (child_ > 0) {
      while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
      }
      child_ = -1;
    }
  }
  int descriptor_;
  pid_t child_;
  std::string place_;
};

[[noreturn]] void runChild(int input, int status, std::vector<std::string>& words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  dup2(input, STDIN_FILENO);
  signal(SIGPIPE, SIG_DFL);
  execvp(arguments[0], arguments.data());
  int error = errno;
  ssize_t ignored = ::write(status, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

std::unique_ptr<LineSink> startCommand(std::string_view command, std::string_view place) {
  std::vector<std::string> words = commandWords(command);
  if (words.empty()) throw FatalStop(unavailableText, std::string(place));
  int data[2];
  int status[2];
  if (pipe2(data, O_CLOEXEC) != 0) throw FatalStop(unavailableText, std::string(place));
  if (pipe2(status, O_CLOEXEC) != 0) {
    ::close(data[0]);
    ::close(data[1]);
    throw FatalStop(unavailableText, std::string(place));
  }
  // A command that stops reading must give a write error, not end the program.
  signal(SIGPIPE, SIG_IGN);
  pid_t child = fork();
  if (child == 0) runChild(data[0], status[1], words);
  ::close(data[0]);
  ::close(status[1]);
  int execError = 0;
  ssize_t got;
  do {
    got = ::read(status[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  ::close(status[0]);
  if (child < 0 || got > 0) {
    ::close(data[1]);
    if (child > 0) waitpid(child, nullptr, 0);
    throw FatalStop(unavailableText, std::string(place));
  }
  return std::make_unique<CommandPrinter>(data[1], child, std::string(place));
}

std::unique_ptr<LineSink> openPort(const std::filesystem::path& path, std::string_view place) {
  bool namesDevice = path.string().rfind("/dev/", 0) == 0;
  int flags = O_WRONLY | O_CLOEXEC | (namesDevice ? 0 : O_CREAT | O_APPEND);
  int descriptor = hostCalls().open(path.c_str(), flags, 0644);
  if (descriptor < 0) {
    if (namesDevice) throw FatalStop(unavailableText, std::string(place));
    stopForFile(errno, path, place);
  }
  struct stat status {};
  bool isDevice = hostCalls().fstat(descriptor, &status) == 0 && !S_ISREG(status.st_mode);
  auto printer = std::make_unique<PortPrinter>(descriptor, path, isDevice);
  printer->setPlace(place);
  return printer;
}

// A print file, filled under its temporary name. Only a close puts it in
// place: a run that ends any other way leaves the old file as it was.
class PrintFile final : public LineSink {
 public:
  PrintFile(TemporaryFile temporary, std::filesystem::path path, std::string place)
      : temporary_(std::move(temporary)), path_(std::move(path)), place_(std::move(place)) {}
  ~PrintFile() override { discard(); }

  // A failed write leaves the real name as it was: the part written is
  // dropped rather than renamed into place later.
  void writeLine(std::string_view line) override {
    try {
      writeAllOrStop(temporary_.descriptor, withLineEnd(line), path_, place_);
    } catch (const FatalStop&) {
      discard();
      throw;
    }
  }
  void close(std::string_view place) override {
    if (temporary_.descriptor < 0) return;
    if (hostCalls().fsync(temporary_.descriptor) != 0) {
      int error = errno;
      discard();
      stopForFile(error, path_, place);
    }
    closeQuietly(std::exchange(temporary_.descriptor, -1));
    renameIntoPlace(temporary_.path, path_, place);
  }

 private:
  void discard() {
    if (temporary_.descriptor < 0) return;
    closeQuietly(std::exchange(temporary_.descriptor, -1));
    hostCalls().unlink(temporary_.path.c_str());
  }

  TemporaryFile temporary_;
  std::filesystem::path path_;
  std::string place_;
};

}  // namespace

std::unique_ptr<LineSink> openPrinter(std::string_view place) {
  const char* named = std::getenv("TRAFILOG_PRINTER");
  std::string target = named != nullptr && *named != '\0' ? named : "";
  if (target.empty()) return openPort(hostPath("LPT1.PRN"), place);
  if (target[0] == '|') return startCommand(std::string_view(target).substr(1), place);
  return openPort(target, place);
}

std::unique_ptr<LineSink> createPrintFile(std::string_view dosName, std::string_view place) {
  std::filesystem::path path = hostPath(dosName);
  return std::make_unique<PrintFile>(createTemporaryFor(path, place), path, std::string(place));
}
