#include "platform/printer.hpp"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/command_printer.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"
#include "platform/port_printer.hpp"

namespace {

std::string withLineEnd(std::string_view line) { return std::string(line) + "\r\n"; }

// A print file, filled under its temporary name. Only a close puts it in
// place: a run that ends any other way leaves the old file as it was.
class PrintFile final : public LineSink {
 public:
  PrintFile(TemporaryFile temporary, std::filesystem::path path)
      : temporary_(std::move(temporary)), path_(std::move(path)) {}
  ~PrintFile() override { discard(); }

  // A failed write leaves the real name as it was: the part written is
  // dropped rather than renamed into place later.
  void writeLine(std::string_view line) override {
    try {
      writeAllOrStop(temporary_.descriptor, withLineEnd(line), path_);
    } catch (const FatalStop&) {
      discard();
      throw;
    }
  }
  void close() override {
    if (temporary_.descriptor < 0) return;
    if (hostCalls().fsync(temporary_.descriptor) != 0) {
      int error = errno;
      discard();
      stopForFile(error, path_);
    }
    renameIntoPlace(temporary_, path_);
  }

 private:
  void discard() {
    if (temporary_.descriptor < 0) return;
    closeQuietly(std::exchange(temporary_.descriptor, -1));
    hostCalls().unlink(temporary_.path.c_str());
  }

  TemporaryFile temporary_;
  std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<LineSink> openPrinter() {
  const char* named = std::getenv("TRAFILOG_PRINTER");
  std::string target = named != nullptr && *named != '\0' ? named : "";
  if (target.empty()) return portPrinter(hostPath("LPT1.PRN"));
  if (target[0] == '|') return commandPrinter(target.substr(1));
  return portPrinter(target);
}

std::unique_ptr<LineSink> createPrintFile(std::string_view dosName) {
  std::filesystem::path path = hostPath(dosName);
  return std::make_unique<PrintFile>(createTemporaryFor(path), path);
}
