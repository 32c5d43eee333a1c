#pragma once

#include <string>

// The local system date and time, read only.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string dateText() = 0;  // "mm-dd-yyyy"
  virtual std::string timeText() = 0;  // "hh:mm:ss"
  // Milliseconds until the displayed time changes, so a screen with a
  // running clock can sleep until then instead of spinning.
  virtual int millisecondsToNextSecond() = 0;
  // The same for a clock of hours and minutes.
  virtual int millisecondsToNextMinute() = 0;
};

class SystemClock final : public Clock {
 public:
  std::string dateText() override;
  std::string timeText() override;
  int millisecondsToNextSecond() override;
  int millisecondsToNextMinute() override;
};
