#include "platform/printer_output.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/pipe_pair.hpp"

namespace {

constexpr std::size_t readAfterStopBound = 1 << 20;

void closeIfOpen(int& descriptor) {
  if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

// The thread writes by itself, not through the host-call seam that tests
// replace on the main thread.
bool writeWhole(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = ::write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int PrinterOutput::start(int file, std::size_t bound) {
  file_ = file;
  left_ = bound;
  dropped_ = 0;
  int output[2];
  int stop[2];
  if (int error = openTwoPipes(output, stop)) return error;
  ourEnd_ = output[0];
  commandEnd_ = output[1];
  stopRead_ = stop[0];
  stopWrite_ = stop[1];
  fcntl(ourEnd_, F_SETFL, fcntl(ourEnd_, F_GETFL) | O_NONBLOCK);
  reader_ = std::thread([this] { drain(); });
  return 0;
}

void PrinterOutput::closeCommandEnd() { closeIfOpen(commandEnd_); }

// Once a write of the file fails (a full disk), every later byte is dropped.
void PrinterOutput::keep(const char* bytes, std::size_t count) {
  std::size_t kept = count < left_ ? count : left_;
  if (kept > 0 && !writeWhole(file_, bytes, kept)) left_ = kept = 0;
  left_ -= kept;
  dropped_ += count - kept;
}

// Until the command's end closes, or until finish asks: then what the pipe
// holds is read too, though no more than a few pipes' worth from a child
// the command left writing in the background.
void PrinterOutput::drain() {
  char buffer[16384];
  bool stopAsked = false;
  std::size_t readAfterStop = 0;
  for (;;) {
    ssize_t got = ::read(ourEnd_, buffer, sizeof buffer);
    if (got > 0) {
      keep(buffer, static_cast<std::size_t>(got));
      if (stopAsked && (readAfterStop += static_cast<std::size_t>(got)) > readAfterStopBound)
        return;
      continue;
    }
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR) || stopAsked) return;
    if (got < 0 && errno == EINTR) continue;
    pollfd waits[2] = {{ourEnd_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) continue;
    stopAsked = (waits[1].revents & POLLIN) != 0;
  }
}

void PrinterOutput::finish() {
  if (reader_.joinable()) {
    char stop = 1;
    ssize_t ignored = ::write(stopWrite_, &stop, 1);
    (void)ignored;
    reader_.join();
  }
  if (dropped_ > 0) {
    std::string line = "trafilog: altri " + std::to_string(dropped_) +
                       " byte scritti dal comando di stampa non registrati\n";
    writeWhole(file_, line.data(), line.size());
    dropped_ = 0;
  }
  closeCommandEnd();
  for (int* descriptor : {&ourEnd_, &stopRead_, &stopWrite_, &file_}) closeIfOpen(*descriptor);
}
