/*
 * Waits on one descriptor with poll against a deadline fixed at the start, so a wait resumed after
 * a signal gets only the time left.
 */
#include "platform/ready_within.hpp"

#include <poll.h>

#include <cerrno>

bool readyWithin(int descriptor, short events, std::chrono::milliseconds bound) {
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + bound;
  for (;;) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
    pollfd watched{descriptor, events, 0};
    // A bound of zero still polls once, without waiting.
    int ready = poll(&watched, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
    if (ready == 0 && left.count() <= 0) return false;
  }
}
