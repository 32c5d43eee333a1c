/*
 * Drives the QTH conversion screen with scripted answers and reads the result back from the
 * console cells. A five-character code yields a locator; answers of 0, 4 and 6 characters are
 * refused with a beep each.
 */
#include "logging/qth_conversion_screen.hpp"

#include <gtest/gtest.h>

#include "stored_contest.hpp"

TEST(QthConversion, ShowsTheWwLocatorAfterACellOfCodeZero) {
  struct Case {
    const char* qth;
    const char* locator;
  } cases[] = {{"HF21D", "JN75CP"},
               {"HF21J", "JN75BQ"},
               {"HF80E", "JN75WA"},
               {"EE55C", "JN44LH"},
               {"ZZ10A", "IM99WX"}};
  for (const Case& c : cases) {
    StoredContest contest;
    contest.console.line(c.qth);
    // Only one answer is scripted, so the screen prints the locator, waits for more input and
    // throws. The row it leaves has 23 columns of label, the zero cell at 44, the locator at 45 to
    // 50 and a blank at 51.
    EXPECT_THROW(qthConversion(contest.ui, 0), ScriptExhausted);
    EXPECT_EQ(contest.console.row(19, 21, 51),
              std::string("IL NUOVO LOCATORE E':  ") + std::string(1, '\0') + c.locator + " ")
        << c.qth;
    EXPECT_EQ(contest.console.colourAt(19, 44), (std::pair<int, int>{0, 7}));
    EXPECT_EQ(contest.console.colourAt(19, 51), (std::pair<int, int>{0, 7}));
    EXPECT_EQ(contest.console.beeps, 0);
  }
}

TEST(QthConversion, WrongLengthsAreRefusedThenBackToTheMenu) {
  StoredContest contest;
  for (const char* typed : {"", "HF21", "HF21DX", "HF21D"}) contest.console.line(typed);
  contest.console.type(" ");
  Next next = qthConversion(contest.ui, 0);
  EXPECT_EQ(next.screen, Screen::correctionsMenu);
  EXPECT_EQ(contest.console.beeps, 3);
  EXPECT_EQ(contest.console.row(19, 21, 42), std::string(22, ' ')) << "rows 8-23 cleared";
  EXPECT_EQ(contest.state.contest.qrbLast, 0);
}
