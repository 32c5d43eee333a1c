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

// Sets utcTimeText: the local hour less utcOffsetHours (the date is not
// adjusted) and the minutes, four digits.
void utcTime(Ui& ui);

// utcTime, then "Ora UTC :" at row 8 and the time at row 9, column 8.
void showUtcClock(Ui& ui);

// Sets todayDay, todayMonth and todayYear from the system date.
void readSystemDate(Ui& ui);

// The Italian name of a month 1-12, or an empty text for any other number.
std::string italianMonthName(int monthNumber);

// Sets the program's monthName from monthNumber; any other number leaves it.
void monthName(Ui& ui);
