/*
 * Tests the time zone question, the UTC clock and the date helpers with scripted keys and a
 * settable clock. askTimeZone stores its answer in state.utcOffsetHours, and utcTimeText and
 * showUtcClock take that offset from the local hour. The functions reach clock, state and console
 * through ui, so a test prepares these before the call.
 */
#include "shell/clock_calendar.hpp"

#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"

namespace {

class ClockCalendar : public UiFixture, public ::testing::Test {};

}  // namespace

TEST_F(ClockCalendar, TimeZoneAnswers) {
  struct Case {
    std::vector<Key> keys;
    int offset;
    int beeps;
  } cases[] = {
      {{"S"}, 1, 0},
      {{"s"}, 1, 0},
      {{"L"}, 2, 0},
      {{"l"}, 2, 0},
      {{"N"}, 0, 0},
      {{"n"}, 0, 0},
      {{"x", "1", keys::up, "L"}, 2, 3},
  };
  for (const Case& c : cases) {
    // No answer gives 5, so the N cases prove that 0 is really stored and the old offset is not
    // just left alone.
    state.utcOffsetHours = 5;
    console.beeps = 0;
    for (const Key& key : c.keys) console.press(key);
    askTimeZone(ui);
    EXPECT_EQ(state.utcOffsetHours, c.offset) << c.keys.front();
    // In the last case x, 1 and the up arrow are not answers: each costs one beep and the question
    // goes on until L.
    EXPECT_EQ(console.beeps, c.beeps) << c.keys.front();
  }
}

TEST_F(ClockCalendar, TimeZoneQuestionRowsAndRunningLocalTime) {
  ui.drawFrame();
  clock.tickOnEveryWait = true;
  // No key is scripted, so the wait for an answer ends in ScriptExhausted and the rows can be
  // checked with the question still open.
  EXPECT_THROW(askTimeZone(ui), ScriptExhausted);
  // The time starts at column 24, so this range stops just before the seconds, which change as the
  // clock ticks on every wait.
  EXPECT_EQ(console.row(10, 10, 29), "Ora locale :  14:30:");
  EXPECT_NE(console.row(10, 24, 31), "14:30:00") << "the local time runs";
  EXPECT_EQ(console.row(10, 32, 49), "  del  06-05-2026 ");
  EXPECT_EQ(console.row(12, 10, 29), "IMMISSIONE ORA UTC :");
  EXPECT_EQ(console.row(14, 10, 70),
            " ora < S >olare (-1)  < L >egale (-2)  < N > NON modifica ora");
  EXPECT_EQ(console.row(16, 18, 39), "  Premi   S / L / N : ");
  EXPECT_EQ(console.row(20, 8, 75),
            "Con questa opzione si modifica solo l' orologio di questo programma:");
  EXPECT_EQ(console.row(21, 8, 38), "non si modifica quello del PC .");
  EXPECT_EQ(console.colourAt(20, 8), std::make_pair(13, 8));
  EXPECT_EQ(console.colourAt(21, 38), std::make_pair(13, 8));
  EXPECT_EQ(console.colourAt(10, 10), std::make_pair(15, 0));
  EXPECT_EQ(console.colourAt(12, 10), std::make_pair(31, 0));
  EXPECT_EQ(console.colourAt(14, 10), std::make_pair(15, 0));
  EXPECT_EQ(console.colourAt(16, 18), std::make_pair(15, 4));
  EXPECT_EQ(console.colourAt(16, 39), std::make_pair(15, 4));
}

TEST_F(ClockCalendar, UtcTimeIsTheLocalHourLessTheOffset) {
  struct Case {
    int offset;
    const char* local;
    const char* utc;
  } cases[] = {
      {2, "01:59:30", "2359"}, {1, "00:00:00", "2300"}, {0, "14:30:00", "1430"},
      {0, "00:05:00", "0005"}, {1, "09:07:00", "0807"}, {2, "01:05:00", "2305"},
      {1, "14:30:59", "1330"}, {2, "23:59:59", "2159"},
  };
  // The hour wraps at midnight and the minutes stay: 01:59:30 less 2 hours is 2359. Seconds are
  // dropped without rounding, so 14:30:59 less 1 hour is 1330.
  for (const Case& c : cases) {
    state.utcOffsetHours = c.offset;
    clock.set("06-05-2026", c.local);
    EXPECT_EQ(utcTimeText(ui), c.utc) << c.local << " " << c.offset;
  }
}

TEST_F(ClockCalendar, UtcClockAtRowsEightAndNine) {
  ui.drawFrame();
  state.utcOffsetHours = 1;
  clock.set("06-05-2026", "09:07:00");
  showUtcClock(ui);
  EXPECT_EQ(console.row(8, 8, 17), "Ora UTC : ");
  EXPECT_EQ(console.row(9, 8, 13), "08:07 ");
  EXPECT_EQ(console.colourAt(9, 8), std::make_pair(14, 0));
  EXPECT_EQ(console.colourAt(9, 12), std::make_pair(14, 0));
  // The time is drawn in colour 14, which must not stay in force for what is printed next.
  EXPECT_EQ(console.foreground, 15);
}

TEST_F(ClockCalendar, SystemDateAndMonthNames) {
  // The clock's date text runs month, day, year. A day above 12 makes an exchange of the two
  // visible.
  clock.set("12-31-2026", "10:00:00");
  SystemDate today = readSystemDate(ui);
  EXPECT_EQ(today.day, "31");
  EXPECT_EQ(today.month, "12");
  EXPECT_EQ(today.year, "2026");

  const char* names[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                         "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(italianMonthName(month), names[month - 1]);
  for (int other : {13, 0, -1}) EXPECT_EQ(italianMonthName(other), "") << other;
}
