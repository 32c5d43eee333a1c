#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/hamlib_library.hpp"

// What the rotator cell shows of a turn.
struct RotatorView {
  enum class Kind { turning, arrived, failed };
  Kind kind = Kind::turning;
  int azimuth = 0;  // as last read, 0-359
  int heading = 0;  // where it was sent
};

// The rotator behind its own worker thread. A turn is posted and never
// waited for: the worker sends the antenna to the heading (at the elevation
// it last read) and reads it at most twice a second until it is within 2
// degrees, has stopped moving for 5 s, or 90 s have passed, or until the
// screen stops watching. Nothing else ever reads the rotator.
class RotatorLink {
 public:
  RotatorLink(std::shared_ptr<const HamlibLibrary> hamlib, ROT* rotator);
  ~RotatorLink();
  RotatorLink(const RotatorLink&) = delete;
  RotatorLink& operator=(const RotatorLink&) = delete;

  // A new contact (or query): a rotator that failed is tried again; what the
  // last turn showed is forgotten.
  void startContact();
  // Posts the turn. A turn still running is replaced; after a failure in
  // this contact nothing is sent.
  void turnTo(int heading);
  // Ends the reading of the turn; the rotator goes on to where it was sent.
  void stopWatching();
  // Whether a turn is being read, so that its cell may still change.
  bool watching() const;
  // The turn as last seen, with a number that changes with every new view.
  struct Seen {
    std::optional<RotatorView> view;
    std::uint64_t version = 0;
  };
  Seen seen() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// Degrees apart on the circle: Hamlib reads 360-450 in a rotator's overlap.
double degreesApart(double first, double second);
