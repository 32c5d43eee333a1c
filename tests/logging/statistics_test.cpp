/*
 * Checks the running distance totals and the panel that sets the contact in hand beside the best
 * one. A helper fills in the contest state as a confirmed contact would, and the tests then read
 * the totals or the drawn rows.
 */
#include "logging/statistics.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace {

// One contact in hand folded into the totals, as QSO entry does it.
void confirm(ContestState& contest, const std::string& call, float qrb, bool kept = false) {
  // Raised before the totals are worked out, because the average depends on the number of contacts
  // less the duplicates.
  contest.qsoNumber += 1;
  contest.qso.call = call;
  contest.qso.time = "1200";
  contest.qso.rstSent = "59000" + std::to_string(static_cast<int>(contest.qsoNumber));
  contest.qso.rstReceived = "590000";
  contest.qso.locator = "JN53GM";
  // A kept duplicate raises both counts and leaves the totals alone, so 400 Km over 3 - 1 contacts
  // still averages 200.
  if (kept) {
    contest.dupeCount += 1;
    contest.qrbLast = 0;
    return;
  }
  contest.qrbLast = qrb;
  addQrbToTotals(contest);
}

}  // namespace

TEST(AddQrbToTotals, CountedContactsThenAKeptDuplicate) {
  ContestState contest;
  confirm(contest, "I1AAA     ", 100);
  EXPECT_EQ(contest.qrbTotal, 100);
  EXPECT_EQ(contest.qrbAverage, 100);
  EXPECT_EQ(contest.qrbMax, 100);
  EXPECT_EQ(contest.maxQso.call, "I1AAA     ");

  confirm(contest, "I2BBB     ", 300);
  EXPECT_EQ(contest.qrbTotal, 400);
  EXPECT_EQ(contest.qrbAverage, 200);
  EXPECT_EQ(contest.qrbMax, 300);
  EXPECT_EQ(contest.maxQso.call, "I2BBB     ");
  EXPECT_EQ(contest.maxQso.rstSent, "590002");

  confirm(contest, "I1AAA     ", 0, /*kept=*/true);
  EXPECT_EQ(contest.qrbTotal, 400);
  EXPECT_EQ(contest.qrbAverage, 200);
  EXPECT_EQ(contest.qrbMax, 300);
  EXPECT_EQ(contest.qrbLast, 0);
  EXPECT_EQ(contest.dupeCount, 1);
  EXPECT_EQ(contest.qsoNumber, 3);
  EXPECT_EQ(contest.maxQso.call, "I2BBB     ");
}

// 201 Km over two contacts is 100.5 and gives 100. The third contact equals the maximum of 101,
// and the earlier I2BBB stays the best.
TEST(AddQrbToTotals, AverageIsRoundedDownAndAnEqualQrbKeepsTheBest) {
  ContestState contest;
  confirm(contest, "I1AAA     ", 100);
  confirm(contest, "I2BBB     ", 101);
  EXPECT_EQ(contest.qrbAverage, 100);
  confirm(contest, "I3CCC     ", 101);
  EXPECT_EQ(contest.qrbMax, 101);
  EXPECT_EQ(contest.maxQso.call, "I2BBB     ");
  EXPECT_EQ(contest.qrbAverage, 100);  // 302 / 3
}

// Two contacts less two duplicates leave zero to divide by; the average must then be 0 and the
// total of 150 stay untouched.
TEST(AddQrbToTotals, NoCountedContactLeftGivesAverageZero) {
  ContestState contest;
  contest.qsoNumber = 2;
  contest.dupeCount = 2;
  contest.qrbTotal = 150;
  contest.qrbLast = 0;
  addQrbToTotals(contest);
  EXPECT_EQ(contest.qrbAverage, 0);
  EXPECT_EQ(contest.qrbTotal, 150);
}

TEST(ShowQsoData, ContactInHandBesideTheBestOne) {
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui(console, clock, state);
  ContestState& contest = state.contest;
  // The 300 Km contact comes first, so the nearer second one is in hand while the first remains
  // the best.
  confirm(contest, "IK2ABC/P  ", 300);
  confirm(contest, "I1X       ", 20);
  showQsoData(ui);
  // Calls are padded to ten characters, which puts the best contact's column at 67 whatever the
  // call's length.
  EXPECT_EQ(console.row(18, 43, 76), "Call      :I1X          IK2ABC/P  ");
  EXPECT_EQ(console.row(19, 43, 70), "UTC       :1200         1200");
  EXPECT_EQ(console.row(20, 43, 72), "Rst send  :590002       590001");
  EXPECT_EQ(console.row(21, 43, 72), "Rst rec   :590000       590000");
  EXPECT_EQ(console.row(22, 43, 72), "WW-locator:JN53GM       JN53GM");
  EXPECT_EQ(console.colourAt(18, 43), std::make_pair(13, 0));
  EXPECT_EQ(console.colourAt(18, 54), std::make_pair(13, 0));
  EXPECT_EQ(console.colourAt(18, 67), std::make_pair(14, 0));
}
