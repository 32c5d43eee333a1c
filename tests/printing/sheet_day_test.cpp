/*
 * Checks nextContestDay against month ends, leap years and values outside the calendar.
 */
#include "printing/sheet_day.hpp"

#include <gtest/gtest.h>

namespace {

TEST(NextContestDay, FollowsTheCalendarOfTheContestMonth) {
  struct Case {
    int day, month, year, expected;
  };
  // 2100 is no leap year but 2000 is. Day 35 of May also goes to 1, while months 0 and 13 just add
  // one.
  const Case cases[] = {
      {12, 6, 2026, 13}, {31, 7, 2026, 1}, {30, 6, 2026, 1},   {28, 2, 2027, 1},
      {28, 2, 2028, 29}, {29, 2, 2028, 1}, {28, 2, 2100, 1},   {28, 2, 2000, 29},
      {31, 12, 1999, 1}, {35, 5, 2026, 1}, {31, 13, 2026, 32}, {31, 0, 2026, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextContestDay(c.day, c.month, c.year), c.expected)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
