// Preloaded into the program for the bench: every fdatasync first waits
// TRAFILOG_BENCH_SYNC_DELAY_MS milliseconds (5 when unset), as a slower
// medium would, then syncs. The wait comes before the system call, so a
// figure that ends at the call's return carries it.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

extern "C" int fdatasync(int descriptor) {
  static const long delay = [] {
    const char* text = std::getenv("TRAFILOG_BENCH_SYNC_DELAY_MS");
    return text != nullptr ? std::atol(text) : 5L;
  }();
  timespec wait{delay / 1000, (delay % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0) {
  }
  return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}
