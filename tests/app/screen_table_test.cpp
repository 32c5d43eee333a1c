#include "app/screen_table.hpp"

#include <gtest/gtest.h>

// Every screen the program can go to has its function; a missing one would
// end the program at the first visit.
TEST(ScreenTable, EveryScreenButTheEndHasItsFunction) {
  for (int value = static_cast<int>(Screen::start);
       value <= static_cast<int>(Screen::printSummarySheet); ++value) {
    EXPECT_NE(screenFunction(static_cast<Screen>(value)), nullptr) << value;
  }
  EXPECT_EQ(screenFunction(Screen::exitProgram), nullptr);
}
