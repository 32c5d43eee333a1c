#pragma once

#include <array>
#include <string>

// The contact with the largest QRB, its fields copied as texts.
struct BestQso {
  std::string call;         // 10 characters
  std::string time;         // 4
  std::string rstSent;      // 6
  std::string rstReceived;  // 6
  std::string locator;      // 6
};

inline constexpr int workedCallsCapacity = 600;

// The logging state, shared by set-up, index, entry, corrections, restore and
// end of work while the contest log file is open.
struct ContestState {
  // Identity
  std::string ownCall;          // exactly 6 characters
  std::string ownLocator;       // as entered, upper case
  std::string startDay;         // 2 digits
  std::string startMonth;       // 2 digits
  std::string startYear;        // as entered
  std::string bandName;         // "VHF", "UHF" or "SHF"
  std::string contestFileName;  // drive letter, colon, base name
  float ownLongitude = 0;       // radians
  float ownLatitude = 0;

  // Counters and statistics
  float nextRstSent = 0;
  float defaultRstReceived = 0;
  float qsoNumber = 0;
  float dupeCount = 0;
  float qrbTotal = 0;
  float qrbAverage = 0;
  float qrbMax = 0;
  float qrbLast = 0;
  BestQso maxQso;
  int restoreBlocked = 0;
  int dupeFlag = 0;
  // Entry n-1 is the call of contact n, 10 characters.
  std::array<std::string, workedCallsCapacity> workedCalls;

  // The contact in hand
  std::string qsoCall;         // 10 characters
  std::string qsoTime;         // 4
  std::string qsoRstSent;      // 6
  std::string qsoRstReceived;  // 6
  // The locator slot: the own locator during set-up, then the other
  // station's; 6 characters.
  std::string locatorWork;
  float otherLongitude = 0;  // radians
  float otherLatitude = 0;
};
