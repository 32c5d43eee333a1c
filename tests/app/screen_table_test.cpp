#include "app/screen_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every screen the program can go to has its function (a missing one would
// end the program at the first visit) and an Italian name of its own for the
// fatal stop; only the end of the run has no function.
TEST(ScreenTable, EveryScreenHasItsRowFunctionAndName) {
  std::set<std::string> names;
  for (int value = 0; value < screenCount; ++value) {
    Screen screen = static_cast<Screen>(value);
    const ScreenEntry& entry = screenEntry(screen);
    EXPECT_EQ(entry.screen, screen) << value;
    EXPECT_EQ(entry.function == nullptr, screen == Screen::exitProgram) << value;
    ASSERT_NE(entry.name, nullptr) << value;
    EXPECT_FALSE(std::string(entry.name).empty()) << value;
    EXPECT_TRUE(names.insert(entry.name).second) << "name used twice: " << entry.name;
  }
}

TEST(ScreenTable, NamesAreTheOperatorsWords) {
  EXPECT_STREQ(screenEntry(Screen::setUpContest).name, "impostazione contest");
  EXPECT_STREQ(screenEntry(Screen::qsoEntry).name, "input QSO");
  EXPECT_STREQ(screenEntry(Screen::printSummarySheet).name, "stampa del foglio riepilogativo");
}
