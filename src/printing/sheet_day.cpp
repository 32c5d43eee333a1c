/*
 * Finds the following day number from the Gregorian month lengths: 28 February 2024 gives 29, 28
 * February 2023 gives 1.
 */
#include "printing/sheet_day.hpp"

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year)) return 29;
  return days[month - 1];
}

}  // namespace

int nextContestDay(int day, int month, int year) {
  // Keeps daysInMonth from indexing outside its table.
  if (month < 1 || month > 12) return day + 1;
  return day >= daysInMonth(month, year) ? 1 : day + 1;
}
