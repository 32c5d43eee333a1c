#include "platform/port_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "platform/fatal_stop.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"
#include "platform/printer_bound.hpp"

namespace {

// How often a FIFO with no reader yet is tried again.
constexpr std::chrono::milliseconds openRetry{50};

bool isFifo(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

class PortPrinter final : public LineSink {
 public:
  PortPrinter(std::filesystem::path path) : path_(std::move(path)) {}
  ~PortPrinter() override { closeQuietly(descriptor_); }

  void writeLine(std::string_view line) override {
    if (descriptor_ < 0) open();
    int error = writeAllWithin(descriptor_, std::string(line) + "\r\n", printerBound());
    if (error == 0) return;
    if (isDevice_) stopForDevice(error == EPIPE ? EIO : error);
    stopForFile(error, path_);
  }
  void close() override { closeQuietly(std::exchange(descriptor_, -1)); }

 private:
  bool namesDevice() const { return path_.string().rfind("/dev/", 0) == 0; }

  // Without O_NONBLOCK a FIFO with no reader would block here for good; it
  // gives ENXIO instead, and is tried again until the bound.
  void open() {
    int flags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | (namesDevice() ? 0 : O_CREAT | O_APPEND);
    const auto deadline = std::chrono::steady_clock::now() + printerBound();
    for (;;) {
      descriptor_ = hostCalls().open(path_.c_str(), flags, 0644);
      if (descriptor_ >= 0) break;
      int error = errno;
      if (error == EINTR) continue;
      if (error != ENXIO || !isFifo(path_)) {
        if (namesDevice()) throw FatalStop("Periferica non disponibile");
        stopForFile(error, path_);
      }
      if (std::chrono::steady_clock::now() >= deadline) stopForDevice(ETIMEDOUT);
      std::this_thread::sleep_for(openRetry);
    }
    struct stat status {};
    isDevice_ = hostCalls().fstat(descriptor_, &status) == 0 && !S_ISREG(status.st_mode);
    // A FIFO whose reader goes away must give a write error, not end the program.
    signal(SIGPIPE, SIG_IGN);
  }

  std::filesystem::path path_;
  int descriptor_ = -1;
  bool isDevice_ = false;
};

}  // namespace

std::unique_ptr<LineSink> portPrinter(std::filesystem::path path) {
  return std::make_unique<PortPrinter>(std::move(path));
}
