/*
 * Steps a day of the month on by one, back to 1 at the month's end.
 */
#include "printing/sheet_day.hpp"

#include "records/calendar_days.hpp"

int nextContestDay(int day, int month, int year) {
  // daysInMonth indexes a table by the month, so this test must come first.
  if (month < 1 || month > 12) return day + 1;
  return day >= daysInMonth(year, month) ? 1 : day + 1;
}
