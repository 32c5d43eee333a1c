#pragma once

#include <string>

#include "shell/screen.hpp"

// Start years accepted by the contest set-up, the print set-up and the summary
// dialog: the described upper bounds (2009, 2010) would refuse a contest held
// today, and only the year's last digit goes into the file names.
inline constexpr int firstContestYear = 1990;
inline constexpr int lastContestYear = 2099;

// The time-zone question inside a frame the caller has drawn; sets
// utcOffsetHours (S 1, L 2, N 0). The local time shown keeps running.
void askTimeZone(Ui& ui);

// The local hour less utcOffsetHours (the date is not adjusted) and the
// minutes, four digits.
std::string utcTimeText(Ui& ui);

// "Ora UTC :" at row 8 and the UTC time at row 9, column 8.
void showUtcClock(Ui& ui);

// The system date's parts as the dialogs propose them.
struct SystemDate {
  std::string day;    // 2 digits
  std::string month;  // 2 digits
  std::string year;   // 4 digits
};
SystemDate readSystemDate(Ui& ui);

// The Italian name of a month 1-12, or an empty text for any other number.
std::string italianMonthName(int monthNumber);

// The same for a month as typed: its number value, rounded.
std::string italianMonthName(const std::string& monthText);
