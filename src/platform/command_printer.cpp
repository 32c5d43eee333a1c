#include "platform/command_printer.hpp"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/command_words.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"
#include "platform/printer_bound.hpp"
#include "platform/printer_process.hpp"

namespace {

const char* const unavailableText = "Periferica non disponibile";
const char* const outputFileName = "LPT1.ERR";

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

class CommandPrinter final : public LineSink {
 public:
  CommandPrinter(std::string command, std::string place)
      : command_(std::move(command)), place_(std::move(place)) {}
  // A run cut short (a damaged log, a fatal stop, the main-menu reset) lets
  // the command end as it would, but never hangs the program.
  ~CommandPrinter() override {
    if (running_.id < 0) return;
    closeQuietly(std::exchange(running_.input, -1));
    if (!awaitPrinterProcess(running_.id, printerBound())) killPrinterProcess(running_.id);
  }

  void writeLine(std::string_view line) override {
    if (running_.id < 0) start();
    int error = writeAllWithin(running_.input, std::string(line) + "\r\n", printerBound());
    if (error != 0) stopWith(error == EPIPE ? EIO : error);
  }

  void close(std::string_view place) override {
    if (running_.id < 0) return;
    closeQuietly(std::exchange(running_.input, -1));
    std::optional<int> status = awaitPrinterProcess(running_.id, printerBound());
    if (!status) stopWith(ETIMEDOUT);
    running_ = {};
    if (!endedWell(*status)) stopForDevice(EIO, place);
  }

 private:
  void start() {
    std::vector<std::string> words = commandWords(command_);
    if (words.empty()) throw FatalStop(unavailableText, place_);
    int output = openOutputFile();
    // A command that stops reading must give a write error, not end the program.
    signal(SIGPIPE, SIG_IGN);
    int error = startPrinterProcess(std::move(words), output, running_);
    closeQuietly(output);
    if (error != 0) throw FatalStop(unavailableText, place_);
  }

  // A link planted at LPT1.ERR is not written through, and a FIFO there
  // with no reader does not block; the command then writes as to a file.
  int openOutputFile() {
    std::filesystem::path path = hostPath(outputFileName);
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int output = hostCalls().open(path.c_str(), flags, 0644);
    if (output < 0) stopForFile(errno, path, place_);
    fcntl(output, F_SETFL, fcntl(output, F_GETFL) & ~O_NONBLOCK);
    return output;
  }

  // A print that broke off is not left to finish, nor to hold the program
  // at its end.
  [[noreturn]] void stopWith(int error) {
    closeQuietly(std::exchange(running_.input, -1));
    killPrinterProcess(std::exchange(running_.id, -1));
    stopForDevice(error, place_);
  }

  std::string command_;
  std::string place_;
  PrinterProcess running_;
};

}  // namespace

std::unique_ptr<LineSink> commandPrinter(std::string command, std::string place) {
  return std::make_unique<CommandPrinter>(std::move(command), std::move(place));
}
