#include "records/midnight_passing.hpp"

#include "records/number_text.hpp"

bool MidnightPassing::startsNextDay(float time) {
  if (!started) {
    started = true;
    referenceTime = roundHalfEven(time);
    return false;
  }
  if (static_cast<float>(referenceTime) <= time && time <= 2359) return false;
  if (time < 0 || time >= 1900) return false;
  // Once passed, no later time is before the reference.
  referenceTime = 0;
  return true;
}
