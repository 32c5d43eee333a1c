#include "records/midnight_passing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The position of the contact that starts the next day, or -1.
int passingAt(const std::vector<float>& times) {
  MidnightPassing midnight;
  int at = -1;
  for (int i = 0; i < static_cast<int>(times.size()); ++i) {
    if (midnight.startsNextDay(times[static_cast<std::size_t>(i)])) {
      EXPECT_EQ(at, -1) << "midnight passes once";
      at = i;
    }
  }
  return at;
}

TEST(MidnightPassing, OnceAtTheFirstTimeBeforeTheFirstContactsAndBefore1900) {
  struct Case {
    std::vector<float> times;
    int passingAt;
  } cases[] = {
      {{1400, 1830, 2359, 5, 1359, 2010}, 3},
      {{1400, 1300}, 1},
      {{2000, 1930, 1900}, -1},  // 19:00 or later is still the first day
      {{2000, 1930, 1859}, 2},
      {{1400, 1400, 2359}, -1},
      {{1400, 2400, 9999}, -1},  // beyond 23:59: no time of day
      {{5, 4}, 1},
      {{1200, 0, 0, 1100}, 1},
      {{}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(passingAt(c.times), c.passingAt) << c.times.size();
}

}  // namespace
