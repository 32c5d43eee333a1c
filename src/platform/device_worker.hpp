#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The end of a device's worker thread, which holds the state it shares with
// its link, so that a worker stuck inside Hamlib can be left behind.
struct WorkerStop {
  bool asked = false;
  bool finished = false;
};

// Asks the worker to end and waits a moment for it; a worker that is still
// inside a call (a connection the host never answers) is left to end alone,
// so that the program's end never waits for a device.
inline void stopWorker(std::mutex& mutex, std::condition_variable& changed, WorkerStop& stop) {
  std::unique_lock lock(mutex);
  stop.asked = true;
  changed.notify_all();
  changed.wait_for(lock, std::chrono::seconds(1), [&] { return stop.finished; });
}
