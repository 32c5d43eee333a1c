/*
 * Puts questions to a radio from a worker thread, so that a caller waits no longer than its bound.
 * read numbers a question and wakes serveRadio, which calls Hamlib without holding the mutex and
 * stores the answer under that number. Both sides meet in Shared, whose counters and flags are
 * guarded by the mutex, while the rig itself is used by the worker alone once it runs. A failure
 * or timeout silences read until startContact.
 */
#include "platform/radio_link.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/device_worker.hpp"

struct RadioLink::Shared {
  std::shared_ptr<const HamlibLibrary> hamlib;
  RIG* rig = nullptr;
  double offsetHertz = 0;
  bool open = false;  // touched by the worker only

  std::mutex mutex;
  std::condition_variable changed;
  WorkerStop stop;
  std::uint64_t asked = 0;     // the last question's number
  std::uint64_t answered = 0;  // the number of the last question answered
  bool busy = false;
  bool failedThisContact = false;
  std::optional<RadioReading> answer;
};

namespace {

using Shared = RadioLink::Shared;

// A radio that cannot tell its mode still tells its frequency.
bool modeRead(const HamlibLibrary& hamlib, RIG* rig, rmode_t& mode) {
  // Only "not available" and "not implemented" pass as an empty mode; another error makes the
  // whole reading fail.
  pbwidth_t width = 0;
  int status = hamlib.rigGetMode(rig, RIG_VFO_CURR, &mode, &width);
  if (status != -RIG_ENAVAIL && status != -RIG_ENIMPL) return status == RIG_OK;
  mode = RIG_MODE_NONE;
  return true;
}

// Runs on the worker without the mutex, as each Hamlib call may hang.
std::optional<RadioReading> askRadio(Shared& shared) {
  const HamlibLibrary& hamlib = *shared.hamlib;
  if (!shared.open) shared.open = hamlib.rigOpen(shared.rig) == RIG_OK;
  if (!shared.open) return std::nullopt;
  freq_t hertz = 0;
  rmode_t mode = RIG_MODE_NONE;
  // Hamlib may hand back an old frequency along with an error: no reading.
  if (hamlib.rigGetFreq(shared.rig, RIG_VFO_CURR, &hertz) != RIG_OK || hertz <= 0 ||
      !modeRead(hamlib, shared.rig, mode)) {
    // Closing after a fault makes the next question open the radio afresh.
    hamlib.rigClose(shared.rig);
    shared.open = false;
    return std::nullopt;
  }
  const char* name = mode == RIG_MODE_NONE ? "" : hamlib.rigStrrmode(mode);
  // The offset is simply added: 28,300,000 Hz read with an offset of 116,000,000 gives
  // 144,300,000.
  return RadioReading{hertz + shared.offsetHertz, name != nullptr ? name : ""};
}

// The pointer is taken by value: the detached thread keeps the state alive even when the link is
// gone.
void serveRadio(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->changed.wait(lock,
                         [&] { return shared->stop.asked || shared->asked > shared->answered; });
    if (shared->stop.asked) break;
    std::uint64_t question = shared->asked;
    // Set before the mutex is released and cleared with the answer, so read cannot number a new
    // question while the radio is at work.
    shared->busy = true;
    lock.unlock();
    std::optional<RadioReading> reading = askRadio(*shared);
    lock.lock();
    shared->busy = false;
    shared->answered = question;
    shared->answer = std::move(reading);
    shared->changed.notify_all();
  }
  // The worker closes and frees the rig itself, after its last call has returned, so no other
  // thread pulls it away during a call.
  if (shared->open) shared->hamlib->rigClose(shared->rig);
  shared->hamlib->rigCleanup(shared->rig);
  shared->stop.finished = true;
  shared->changed.notify_all();
}

}  // namespace

RadioLink::RadioLink(std::shared_ptr<const HamlibLibrary> hamlib, RIG* rig, double offsetHertz)
    : shared_(std::make_shared<Shared>()) {
  shared_->hamlib = std::move(hamlib);
  shared_->rig = rig;
  shared_->offsetHertz = offsetHertz;
  std::thread(serveRadio, shared_).detach();
}

RadioLink::~RadioLink() { stopWorker(shared_->mutex, shared_->changed, shared_->stop); }

void RadioLink::startContact() {
  std::lock_guard lock(shared_->mutex);
  shared_->failedThisContact = false;
}

std::optional<RadioReading> RadioLink::read(std::chrono::milliseconds bound) {
  Shared& shared = *shared_;
  // One deadline covers both waits below: of 500 ms, 300 spent on an older question leave 200 for
  // the new one.
  auto deadline = std::chrono::steady_clock::now() + bound;
  std::unique_lock lock(shared.mutex);
  // After one failure the rest of the contact gets its answer at once instead of waiting out the
  // bound each time.
  if (shared.failedThisContact) return std::nullopt;
  if (!shared.changed.wait_until(lock, deadline, [&] { return !shared.busy; })) {
    shared.failedThisContact = true;
    return std::nullopt;
  }
  std::uint64_t question = ++shared.asked;
  shared.changed.notify_all();
  // The number keeps a late answer out: if question 7 timed out, its answer sets answered to 7,
  // and a read waiting for 8 goes on waiting.
  if (!shared.changed.wait_until(lock, deadline, [&] { return shared.answered == question; }) ||
      !shared.answer) {
    shared.failedThisContact = true;
    return std::nullopt;
  }
  return shared.answer;
}
