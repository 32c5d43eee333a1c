#pragma once

#include <array>
#include <string>

#include "records/qso_record.hpp"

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
  QsoRecord maxQso;             // the contact with the largest QRB
  bool restoreBlocked = false;  // the log was restored, or a contact begun: no restore now
  bool dupeFlag = false;        // the contact in hand is a duplicate the operator kept
  // Entry n-1 is the call of contact n, 10 characters.
  std::array<std::string, workedCallsCapacity> workedCalls;

  // The contact in hand: the one being entered, else the last one stored.
  // Until the first contact its locator is the own locator, as the contact
  // panel shows it.
  QsoRecord qso;
};
