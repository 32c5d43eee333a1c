/*
 * Gives month lengths under the Gregorian leap rule: February has 28 days in 1900 but 29 in 2000.
 */
#include "records/calendar_days.hpp"

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is used as an index unchecked, so the caller must keep it within 1 to 12.
  return month == 2 && isLeapYear(year) ? 29 : monthLengths[month - 1];
}
