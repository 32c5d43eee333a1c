#pragma once

#include <chrono>

// Waits until poll reports the events (or an error, hang-up or failure) on
// the descriptor; false when the bound passed first. A signal does not cut
// the wait short.
[[nodiscard]] bool readyWithin(int descriptor, short events, std::chrono::milliseconds bound);
