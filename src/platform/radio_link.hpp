#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/hamlib_library.hpp"

// What the radio read, the transverter's offset added.
struct RadioReading {
  double hertz = 0;
  std::string mode;  // Hamlib's name: "USB", "CW", "FM"
};

// The radio behind its own worker thread: the screens ask and wait a bounded
// time, and a radio that hangs holds only its worker. The link opens the
// radio at the first question and again after a fault, at the next contact.
class RadioLink {
 public:
  RadioLink(std::shared_ptr<const HamlibLibrary> hamlib, RIG* rig, double offsetHertz);
  ~RadioLink();
  RadioLink(const RadioLink&) = delete;
  RadioLink& operator=(const RadioLink&) = delete;

  // A new contact: the radio is asked again even if it failed before.
  void startContact();
  // The frequency and mode, waited for at most `bound`; none when the radio
  // answered with an error or not in time, or failed earlier in this contact
  // (then nothing is asked). A question still running is not asked again,
  // and an answer that comes after its bound is dropped.
  std::optional<RadioReading> read(std::chrono::milliseconds bound);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};
