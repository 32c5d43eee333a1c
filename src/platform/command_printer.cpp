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
#include "platform/printer_output.hpp"
#include "platform/printer_process.hpp"

namespace {

const char* const unavailableText = "Periferica non disponibile";
const char* const outputFileName = "LPT1.ERR";

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

class CommandPrinter final : public LineSink {
 public:
  CommandPrinter(std::string command) : command_(std::move(command)) {}
  // A run cut short (a damaged log, a fatal stop, the main-menu reset) lets
  // the command end as it would, but never hangs the program.
  ~CommandPrinter() override {
    if (running_.id < 0) return;
    closeQuietly(std::exchange(running_.input, -1));
    if (!awaitPrinterProcess(running_.id, printerBound())) killPrinterProcess(running_.id);
    output_.finish();
  }

  void writeLine(std::string_view line) override {
    if (running_.id < 0) start();
    int error = writeAllWithin(running_.input, std::string(line) + "\r\n", printerBound());
    if (error != 0) stopWith(error == EPIPE ? EIO : error);
  }

  // A command that ended well but left bytes unread in its pipe did not
  // print them.
  void close() override {
    if (running_.id < 0) return;
    std::size_t unread = 0;
    if (!awaitReadOrEnded(running_, printerBound(), unread)) stopWith(ETIMEDOUT);
    closeQuietly(std::exchange(running_.input, -1));
    std::optional<int> status = awaitPrinterProcess(running_.id, printerBound());
    if (!status) stopWith(ETIMEDOUT);
    running_ = {};
    output_.finish();
    if (!endedWell(*status) || unread > 0) stopForDevice(EIO);
  }

 private:
  void start() {
    std::vector<std::string> words = commandWords(command_);
    if (words.empty()) throw FatalStop(unavailableText);
    int error = output_.start(openOutputFile(), printerOutputBound);
    // A command that stops reading must give a write error, not end the program.
    signal(SIGPIPE, SIG_IGN);
    if (error == 0) error = startPrinterProcess(std::move(words), output_.commandEnd(), running_);
    output_.closeCommandEnd();
    if (error != 0) {
      output_.finish();
      throw FatalStop(unavailableText);
    }
  }

  // A link planted at LPT1.ERR is not written through, and a FIFO there
  // with no reader does not block; the command then writes as to a file.
  int openOutputFile() {
    std::filesystem::path path = hostPath(outputFileName);
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int output = hostCalls().open(path.c_str(), flags, 0644);
    if (output < 0) stopForFile(errno, path);
    fcntl(output, F_SETFL, fcntl(output, F_GETFL) & ~O_NONBLOCK);
    return output;
  }

  // A print that broke off is not left to finish, nor to hold the program
  // at its end.
  [[noreturn]] void stopWith(int error) {
    closeQuietly(std::exchange(running_.input, -1));
    killPrinterProcess(std::exchange(running_.id, -1));
    output_.finish();
    stopForDevice(error);
  }

  std::string command_;
  PrinterProcess running_;
  PrinterOutput output_;
};

}  // namespace

std::unique_ptr<LineSink> commandPrinter(std::string command) {
  return std::make_unique<CommandPrinter>(std::move(command));
}
