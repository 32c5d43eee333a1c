/*
 * Turns a rotator and follows its movement on a worker thread, while the callers only leave
 * requests and fetch the latest view. turnTo stores a heading under a new turn number;
 * serveRotator picks it up and followTurn sends it, then reads the position at intervals and
 * publishes views through show. The mutex in Shared guards the requests and views but is not held
 * during Hamlib calls. A changed turn number or a cleared watching flag makes the worker drop the
 * turn it follows.
 */
#include "platform/rotator_link.hpp"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/device_worker.hpp"

using Clock = std::chrono::steady_clock;

struct RotatorLink::Shared {
  std::shared_ptr<const HamlibLibrary> hamlib;
  ROT* rotator = nullptr;
  bool open = false;  // touched by the worker only

  mutable std::mutex mutex;
  std::condition_variable changed;
  WorkerStop stop;
  std::uint64_t turn = 0;  // the number of the turn asked for, 0 before any
  int heading = 0;
  bool watching = false;
  bool failedThisContact = false;
  std::optional<RotatorView> view;
  // Rises whenever the view is set or cleared, so a reader can tell a new view from one it has
  // had, even when both look alike.
  std::uint64_t version = 0;
};

namespace {

using Shared = RotatorLink::Shared;
using namespace std::chrono_literals;

constexpr auto readingInterval = 500ms;
constexpr auto stillFor = 5s;
constexpr auto longestTurn = 90s;
// Both limits are in degrees and are compared through degreesApart.
constexpr double arrivedWithin = 2;
constexpr double stillWithin = 0.5;

// Rounds first and wraps after: 359.6 becomes 360 and then 0, and -90 becomes 270.
int wholeDegrees(double azimuth) {
  int degrees = static_cast<int>(std::lround(azimuth)) % 360;
  return degrees < 0 ? degrees + 360 : degrees;
}

// Shows a view, unless a newer turn or the end of watching overtook it.
bool show(Shared& shared, std::uint64_t turn, RotatorView view) {
  std::lock_guard lock(shared.mutex);
  // Checked under the same lock that stores the view, so a result from an overtaken turn cannot
  // replace newer state.
  if (shared.turn != turn || !shared.watching) return false;
  if (view.kind == RotatorView::Kind::failed) shared.failedThisContact = true;
  if (view.kind != RotatorView::Kind::turning) shared.watching = false;
  shared.view = view;
  ++shared.version;
  return view.kind == RotatorView::Kind::turning;
}

bool readPosition(Shared& shared, azimuth_t& azimuth, elevation_t& elevation) {
  const HamlibLibrary& hamlib = *shared.hamlib;
  if (!shared.open) shared.open = hamlib.rotOpen(shared.rotator) == RIG_OK;
  if (shared.open && hamlib.rotGetPosition(shared.rotator, &azimuth, &elevation) == RIG_OK)
    return true;
  // Closed on a fault, so that the next reading opens the rotator anew.
  if (shared.open) hamlib.rotClose(shared.rotator);
  shared.open = false;
  return false;
}

// Waits the interval between readings; false when the turn is over for the
// screen (a new turn, the end of watching, the program's end).
bool waitNextReading(Shared& shared, std::uint64_t turn) {
  std::unique_lock lock(shared.mutex);
  // The predicate cuts the interval short when a new turn, the end of watching or the stop is
  // signalled.
  shared.changed.wait_for(lock, readingInterval, [&] {
    return shared.stop.asked || shared.turn != turn || !shared.watching;
  });
  return !shared.stop.asked && shared.turn == turn && shared.watching;
}

void followTurn(Shared& shared, std::uint64_t turn, int heading) {
  const RotatorView failed{RotatorView::Kind::failed, 0, heading};
  azimuth_t azimuth = 0;
  elevation_t elevation = 0;
  // Read before the turn is sent: a position is set as azimuth and elevation together, and the
  // elevation just read is passed back to keep it unchanged.
  if (!readPosition(shared, azimuth, elevation)) {
    show(shared, turn, failed);
    return;
  }
  if (shared.hamlib->rotSetPosition(shared.rotator, static_cast<azimuth_t>(heading), elevation) !=
      RIG_OK) {
    show(shared, turn, failed);
    return;
  }
  const Clock::time_point started = Clock::now();
  Clock::time_point lastMoved = started;
  double lastAzimuth = azimuth;
  for (;;) {
    bool arrived = degreesApart(azimuth, heading) <= arrivedWithin;
    RotatorView view{arrived ? RotatorView::Kind::arrived : RotatorView::Kind::turning,
                     wholeDegrees(azimuth), heading};
    if (!show(shared, turn, view) || !waitNextReading(shared, turn)) return;
    if (!readPosition(shared, azimuth, elevation)) {
      show(shared, turn, failed);
      return;
    }
    Clock::time_point now = Clock::now();
    // Compared with the last azimuth that counted as movement, not with the previous reading, so a
    // slow turn adds up: at 0.3 degrees a reading, the second one is 0.6 away and counts.
    if (degreesApart(azimuth, lastAzimuth) > stillWithin) {
      lastAzimuth = azimuth;
      lastMoved = now;
    }
    // A rotator that stands still short of its heading, or takes too long, is no failure: watching
    // ends and the last view stays.
    if (now - lastMoved >= stillFor || now - started >= longestTurn) {
      std::lock_guard lock(shared.mutex);
      // A newer turn has set the flag for itself and must keep it.
      if (shared.turn == turn) shared.watching = false;
      return;
    }
  }
}

void serveRotator(std::shared_ptr<Shared> shared) {
  std::uint64_t served = 0;
  std::unique_lock lock(shared->mutex);
  for (;;) {
    // Turns are not queued: if 4 and 5 are asked for while 3 is followed, the worker goes straight
    // to 5.
    shared->changed.wait(lock, [&] { return shared->stop.asked || shared->turn != served; });
    if (shared->stop.asked) break;
    // Number and heading are copied under one lock, so they belong to the same request.
    served = shared->turn;
    int heading = shared->heading;
    lock.unlock();
    followTurn(*shared, served, heading);
    lock.lock();
  }
  if (shared->open) shared->hamlib->rotClose(shared->rotator);
  shared->hamlib->rotCleanup(shared->rotator);
  shared->stop.finished = true;
  shared->changed.notify_all();
}

}  // namespace

// The shorter way round, 0 to 180: 350 and 10 differ by 340, and the smaller of 340 and 20 is 20.
double degreesApart(double first, double second) {
  double apart = std::fmod(std::fabs(first - second), 360.0);
  return std::min(apart, 360.0 - apart);
}

RotatorLink::RotatorLink(std::shared_ptr<const HamlibLibrary> hamlib, ROT* rotator)
    : shared_(std::make_shared<Shared>()) {
  shared_->hamlib = std::move(hamlib);
  shared_->rotator = rotator;
  std::thread(serveRotator, shared_).detach();
}

RotatorLink::~RotatorLink() { stopWorker(shared_->mutex, shared_->changed, shared_->stop); }

void RotatorLink::startContact() {
  std::lock_guard lock(shared_->mutex);
  shared_->failedThisContact = false;
  shared_->watching = false;
  shared_->view.reset();
  // Raised for the cleared view too, so that a reader notices it is gone.
  ++shared_->version;
  shared_->changed.notify_all();
}

// Returns without waiting for the rotator. After a failure, turns are ignored until startContact.
void RotatorLink::turnTo(int heading) {
  std::lock_guard lock(shared_->mutex);
  if (shared_->failedThisContact) return;
  ++shared_->turn;
  shared_->heading = heading;
  shared_->watching = true;
  shared_->changed.notify_all();
}

// Ends the following only; no stop command goes to the rotator.
void RotatorLink::stopWatching() {
  std::lock_guard lock(shared_->mutex);
  shared_->watching = false;
  shared_->changed.notify_all();
}

bool RotatorLink::watching() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->watching;
}

// Copied under one lock, so the version belongs to the view returned with it.
RotatorLink::Seen RotatorLink::seen() const {
  std::lock_guard lock(shared_->mutex);
  return {shared_->view, shared_->version};
}
