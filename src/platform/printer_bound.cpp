#include "platform/printer_bound.hpp"

#include <poll.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/host_calls.hpp"
#include "platform/ready_within.hpp"

namespace {

constexpr double defaultBoundSeconds = 30;
// Past about a day the bound is as good as none; it also keeps the
// milliseconds within an int for poll.
constexpr double longestBoundSeconds = 86400;

}  // namespace

std::chrono::milliseconds printerBound() {
  double seconds = defaultBoundSeconds;
  if (const char* text = std::getenv("TRAFILOG_PRINTER_TIMEOUT")) {
    char* end = nullptr;
    double given = std::strtod(text, &end);
    if (end != text && *end == '\0' && std::isfinite(given) && given > 0)
      seconds = given < longestBoundSeconds ? given : longestBoundSeconds;
  }
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

int writeAllWithin(int descriptor, std::string_view bytes, std::chrono::milliseconds bound) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) return errno;
    if (written == 0) return EIO;
    // An error or hang-up shows at the next write.
    if (!readyWithin(descriptor, POLLOUT, bound)) return ETIMEDOUT;
  }
  return 0;
}
