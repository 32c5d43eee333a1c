#pragma once

#include <string>

// A day of the Gregorian calendar.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
};

[[nodiscard]] bool isValidDate(const CalendarDate& date);
// The day after, across month and year ends and 29 February.
CalendarDate nextDay(const CalendarDate& date);
// YYYYMMDD.
std::string dateText8(const CalendarDate& date);
// YYMMDD.
std::string dateText6(const CalendarDate& date);
