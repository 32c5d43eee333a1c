/*
 * Checks, steps and prints calendar dates, taking month lengths from daysInMonth.
 */
#include "export/calendar_date.hpp"

#include <cstdio>

#include "records/calendar_days.hpp"

bool isValidDate(const CalendarDate& date) {
  // The month is tested before daysInMonth is called with it, so that order matters.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

CalendarDate nextDay(const CalendarDate& date) {
  CalendarDate next = date;
  // 28 February 2023 steps to 29, past the month's 28 days, and so becomes 1 March.
  if (++next.day <= daysInMonth(next.year, next.month)) return next;
  next.day = 1;
  if (++next.month <= 12) return next;
  next.month = 1;
  ++next.year;
  return next;
}

std::string dateText8(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

// Drops the century: 20240309 becomes 240309.
std::string dateText6(const CalendarDate& date) { return dateText8(date).substr(2); }
