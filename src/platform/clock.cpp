#include "platform/clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// The same clock as millisecondsToNextSecond: std::time reads a coarser one
// that lags it, so a wake-up just past the second would still read the old
// second and the clock shown would skip one.
std::tm localNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

}  // namespace

std::string SystemClock::dateText() {
  std::tm now = localNow();
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.tm_mon + 1, now.tm_mday,
                now.tm_year + 1900);
  return text;
}

std::string SystemClock::timeText() {
  std::tm now = localNow();
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  return text;
}

namespace {

// One millisecond past the change, so that the time read then is the new one.
int millisecondsToNext(std::chrono::milliseconds period) {
  using namespace std::chrono;
  auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<int>((period - sinceEpoch % period).count()) + 1;
}

}  // namespace

int SystemClock::millisecondsToNextSecond() { return millisecondsToNext(std::chrono::seconds(1)); }

// Local minutes start on whole minutes of the epoch: every time zone in use
// is a whole number of minutes away from UTC.
int SystemClock::millisecondsToNextMinute() { return millisecondsToNext(std::chrono::minutes(1)); }
