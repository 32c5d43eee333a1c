/*
 * Runs qrbQuery once per locator and, after ScriptExhausted ends it, checks the text and colours
 * left on row 20.
 */
#include <gtest/gtest.h>

#include "logging/qrb_query.hpp"
#include "platform/cp437.hpp"
#include "stored_contest.hpp"

// The heading stands beside the distance; the distance keeps its colours.
TEST(QrbQueryHeading, BesideTheDistance) {
  // The distance starts at column 38 and pushes Km right as it grows, while Azimut stays at column
  // 48 and its value at 55; the last case leaves that value blank.
  const std::pair<const char*, const char*> cases[] = {
      {"JN53GM", "Qrb              161  Km   Azimut 271°"},
      {"FN20XR", "Qrb              6803  Km  Azimut 300°"},
      {"AE66GL", "Qrb              20016  Km Azimut     "},
  };
  for (const auto& [locator, line] : cases) {
    StoredContest contest;
    contest.console.line(locator);
    EXPECT_THROW(qrbQuery(contest.ui, 0), ScriptExhausted);
    EXPECT_EQ(contest.console.row(20, 21, 58), cp437(line)) << locator;
    EXPECT_EQ(contest.console.colourAt(20, 38), (std::pair<int, int>{0, 7}));
    EXPECT_EQ(contest.console.colourAt(20, 55), (std::pair<int, int>{15, 0}));
  }
}
