/*
 * Drives the correction of a stored contact, the corrections menu and the distance query with
 * scripted keys, and checks the log bytes, the statistics, the beeps and the screen. Each
 * correction starts from a log that restoreData has read, because the totals are adjusted from the
 * state it fills. The keys are queued before the screen function is called. A script that runs out
 * throws ScriptExhausted, which some tests use to look at the screen in the middle of a question.
 */
#include <gtest/gtest.h>

#include "contest/contest_log.hpp"
#include "logging/correct_qso.hpp"
#include "logging/corrections_menu.hpp"
#include "logging/index_menu.hpp"
#include "logging/qrb_query.hpp"
#include "logging/restore_data.hpp"
#include "stored_contest.hpp"
#include "support/stored_bytes.hpp"

namespace {

// JN53GM is 161 km from the own JN63GM, JN75CP farther.
std::string fourRecords() {
  // Each record has a part to play: the second is a kept duplicate with QRB 0, the third has a QRB
  // of 999 that its locator does not give, so a recalculation to 161 is visible, and the fourth
  // has its own received report, by which the last QSO can be recognised.
  return recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161}) +
         recordBytes({"1210", "I2BBB", "590002", "590000", "JN53GM", 0}) +
         recordBytes({"1220", "I3CCC", "590003", "590000", "JN53GM", 999}) +
         recordBytes({"1230", "I4DDD", "590004", "590007", "JN53GM", 161});
}

// A contest of four stored QSOs, restored so that the statistics are those
// of the log.
struct RestoredContest : StoredContest {
  // The blank answers the key that restoreData waits for, so it is typed first. The restore beeps
  // once itself; clearing the counter lets the tests count only the beeps of the correction.
  RestoredContest() {
    putLog(fourRecords());
    console.type(" ");
    restoreData(ui, 0);
    console.beeps = 0;
  }
  // Records count from 1 and have no separators: record 3 is the 37 bytes from offset 74.
  std::string record(int n) { return fileBytes(logName).substr((n - 1) * 37, 37); }
};

// Keys in the order the correction asks for them; "\r" is Enter.
Next correct(RestoredContest& contest, const std::string& keys) {
  contest.console.type(keys);
  return correctQso(contest.ui, 0);
}

}  // namespace

TEST(CorrectQso, EnterEverywhereRewritesOnlyTheQrb) {
  RestoredContest contest;
  ASSERT_EQ(contest.state.contest.qrbTotal, 161 + 999 + 161);
  // The first Enter ends the record number, the next five keep time, call, both reports and
  // locator. S accepts the result and the blank answers the closing key.
  Next next = correct(contest, "3\r\r\r\r\r\rS ");
  EXPECT_EQ(next, indexAt(IndexStage::items));
  EXPECT_EQ(contest.record(3), recordBytes({"1220", "I3CCC", "590003", "590000", "JN53GM", 161}));
  const ContestState& c = contest.state.contest;
  // The old QRB is taken out before the new one goes in: 1321 - 999 + 161 = 483.
  EXPECT_EQ(c.qrbTotal, 161 * 3);
  EXPECT_EQ(c.qrbLast, 161);
  EXPECT_EQ(c.qsoNumber, 4) << "a correction never changes the count";
  EXPECT_EQ(c.qso.call, "I4DDD     ") << "the last QSO is the QSO in hand again";
  EXPECT_EQ(c.qso.rstReceived, "590007");
  EXPECT_EQ(contest.console.beeps, 0);
  EXPECT_EQ(contest.fileBytes(logName).size(), 4u * 37);
}

// The best QSO (999 km) corrected down: the best is set again from the log.
TEST(CorrectQso, BestContactSetAgainFromTheLog) {
  RestoredContest contest;
  ASSERT_EQ(contest.state.contest.qrbMax, 999);
  ASSERT_EQ(contest.state.contest.maxQso.call, "I3CCC     ");
  correct(contest, "3\r\rI3CCX\r\r\r\rS ");
  const ContestState& c = contest.state.contest;
  EXPECT_EQ(c.qrbMax, 161);
  // After the correction records 1, 3 and 4 all stand at 161 km, and the first of them becomes the
  // best.
  EXPECT_EQ(c.maxQso.call, "I1AAA     ");
  EXPECT_EQ(c.maxQso.time, "1200");
  EXPECT_EQ(c.workedCalls[2], "I3CCX     ");
}

TEST(CorrectQso, KeptDuplicateCorrectedWithoutNewCallBecomesCounted) {
  RestoredContest contest;
  ASSERT_EQ(contest.state.contest.dupeCount, 1);
  correct(contest, "2\r\r\r\r\r\rS ");
  EXPECT_EQ(contest.state.contest.dupeCount, 0);
  // The stored 0 is replaced by the calculated 161, so the total goes from 1321 to 1482 and the
  // contact leaves the duplicates.
  EXPECT_EQ(contest.state.contest.qrbTotal, 161 + 161 + 999 + 161);
  // The QRB is the last five characters, after 4 + 10 + 6 + 6 + 6 = 32 others.
  EXPECT_EQ(contest.record(2).substr(32), "  161");
}

TEST(CorrectQso, NewCallThatIsADuplicateAnsweredS) {
  RestoredContest contest;
  // The S straight after the call answers the duplicate warning; the later one answers Ok.
  correct(contest, "3\r\rI1AAA\rS\r\r\rS ");
  EXPECT_EQ(contest.record(3), recordBytes({"1220", "I1AAA", "590003", "590000", "JN53GM", 0}));
  EXPECT_EQ(contest.state.contest.dupeCount, 2);
  // A duplicate is stored with QRB 0, so only the 999 goes out of the total: 1321 - 999 = 322.
  EXPECT_EQ(contest.state.contest.qrbTotal, 161 + 161);
  EXPECT_FALSE(contest.state.contest.dupeFlag);
}

TEST(CorrectQso, NewCallThatIsADuplicateAnsweredN) {
  RestoredContest contest;
  std::string before = contest.fileBytes(logName);
  // A copy taken beforehand shows that N puts back the figures and the QSO in hand, not just the
  // file.
  ContestState copy = contest.state.contest;
  Next next = correct(contest, "3\r\rI1AAA\rN");
  EXPECT_EQ(next.screen, Screen::correctQso) << "the correction starts again";
  EXPECT_EQ(contest.fileBytes(logName), before);
  const ContestState& c = contest.state.contest;
  EXPECT_EQ(c.qrbTotal, copy.qrbTotal);
  EXPECT_EQ(c.dupeCount, copy.dupeCount);
  EXPECT_EQ(c.qso.call, copy.qso.call);
  EXPECT_FALSE(c.dupeFlag);
}

TEST(CorrectQso, OwnCallAgainOrInLowerCaseIsNoDuplicate) {
  RestoredContest contest;
  correct(contest, "3\r\rI3CCC\r\r\r\rS ");
  // The search passes over the record being corrected; otherwise its own call would raise the
  // warning and beep.
  EXPECT_EQ(contest.console.beeps, 0);
  EXPECT_EQ(contest.record(3).substr(32), "  161");
  // Calls are compared with their case, so i1aaa does not match the I1AAA of record 1.
  correct(contest, "3\r\ri1aaa\r\r\r\rS ");
  EXPECT_EQ(contest.record(3).substr(4, 10), "i1aaa     ") << "stored as typed";
  EXPECT_EQ(contest.state.contest.dupeCount, 1) << "no match with I1AAA";
}

// S at the duplicate question, then N at Ok: the next try with Enter at the
// call stores a counted QSO.
TEST(CorrectQso, DuplicateThenNoLeavesNoTrace) {
  RestoredContest contest;
  // N at Ok leads back to the record number, which is why the script types 3 a second time.
  correct(contest,
          "3\r\rI1AAA\rS\r\r\rN"
          "3\r\r\r\r\r\rS ");
  // A duplicate mark left over from the first try would store QRB 0 here and raise the count to 2.
  EXPECT_EQ(contest.record(3), recordBytes({"1220", "I3CCC", "590003", "590000", "JN53GM", 161}));
  EXPECT_EQ(contest.state.contest.dupeCount, 1);
}

TEST(CorrectQso, CheckedTimeReportsAndCall) {
  RestoredContest contest;
  Next next = correct(
      contest,
      "3\r14.30\r2400\r930\r\"I3,C\"\rI3CCD\r599\r590099\r600000\r310000\rjn53gm\rJN53GM\rS ");
  EXPECT_EQ(next.screen, Screen::index);
  // One beep for each refused entry: 14.30, 2400, the call with a comma, 599, 600000 and the
  // locator in lower case. The time 930 is accepted and stored as 0930.
  EXPECT_EQ(contest.console.beeps, 6);
  EXPECT_EQ(contest.record(3), recordBytes({"0930", "I3CCD", "590099", "310000", "JN53GM", 161}));
}

TEST(CorrectQso, NumberRules) {
  struct Case {
    const char* typed;
    // A half goes to the even number: 2.5 fetches record 2 (1210) and 3.5 fetches record 4 (1230).
    const char* timeShown;  // the record fetched, or "" when refused
  } cases[] = {{"2.5", "1210"}, {"3.5", "1230"}, {"1", "1200"}, {"4", "1230"}};
  for (const Case& c : cases) {
    RestoredContest contest;
    contest.console.line(c.typed);
    // The script ends after the number, so the throw leaves the fetched record on the screen to be
    // read.
    EXPECT_THROW(correctQso(contest.ui, 0), ScriptExhausted);
    EXPECT_EQ(contest.console.row(10, 21, 39), std::string("Ora   (xxxx)   ") + c.timeShown)
        << c.typed;
  }
}

TEST(CorrectQso, RefusedNumbersThenEnterLeavesForTheIndex) {
  RestoredContest contest;
  std::string before = contest.fileBytes(logName);
  // 1E30 is past every whole number a record number can hold.
  Next next = correct(contest, "5\r-1\r0.4\r1E30\r\r");
  // 5 is past the four records, -1 is negative, 0.4 rounds to 0 and 1E30 is too large. The last
  // Enter, with nothing typed, leaves.
  EXPECT_EQ(contest.console.beeps, 4);
  EXPECT_EQ(next, indexAt(IndexStage::items));
  EXPECT_EQ(contest.fileBytes(logName), before);
  EXPECT_EQ(contest.state.contest.qrbTotal, 161 + 999 + 161);
}

TEST(CorrectQso, NoAtOkStoresNothingAndAsksTheNumberAgain) {
  RestoredContest contest;
  std::string before = contest.fileBytes(logName);
  // X is neither S nor N and beeps; N then returns to the record number, where Enter alone leaves.
  Next next = correct(contest, "3\r\r\r\r\r\rXN\r");
  EXPECT_EQ(next, indexAt(IndexStage::items));
  EXPECT_EQ(contest.console.beeps, 1);
  EXPECT_EQ(contest.fileBytes(logName), before);
}

TEST(CorrectionsMenu, OptionsAndTheEmptyLog) {
  struct Case {
    const char* key;
    Screen screen;
  } cases[] = {{"a", Screen::qrbQuery},
               {"B", Screen::qthConversion},
               {"C", Screen::correctQso},
               {"M", Screen::index}};
  for (const Case& c : cases) {
    RestoredContest contest;
    // Z is no option: it beeps and the menu goes on waiting. The small a shows that case does not
    // matter.
    contest.console.type(std::string("Z") + c.key);
    EXPECT_EQ(correctionsMenu(contest.ui, 0).screen, c.screen) << c.key;
    EXPECT_EQ(contest.console.beeps, 1);
  }
  StoredContest empty;
  empty.console.type("CM");
  Next next = correctionsMenu(empty.ui, 0);
  EXPECT_EQ(next, indexAt(IndexStage::header));
  EXPECT_EQ(empty.console.beeps, 1) << "nothing stored: C beeps";
  EXPECT_EQ(empty.console.row(6, 31, 44), "- CORREZIONI -");
}

TEST(QrbQuery, ShowsTheDistanceAndLeavesTheQsoInHand) {
  RestoredContest contest;
  ContestState before = contest.state.contest;
  // An empty line, a locator of four characters and one in lower case are refused with a beep each
  // before the valid one.
  contest.console.line("");
  contest.console.line("JN63");
  contest.console.line("jn63gm");
  contest.console.line("JN53GM");
  contest.console.type(" ");
  Next next = qrbQuery(contest.ui, 0);
  EXPECT_EQ(next.screen, Screen::correctionsMenu);
  EXPECT_EQ(contest.console.beeps, 3);
  const ContestState& c = contest.state.contest;
  EXPECT_EQ(c.qrbLast, before.qrbLast);
  EXPECT_EQ(c.qso.call, before.qso.call);
  EXPECT_EQ(c.qso.locator, before.qso.locator);
  EXPECT_EQ(c.qrbTotal, before.qrbTotal);
  EXPECT_EQ(contest.console.row(18, 54, 63), "I4DDD     ") << "the panel shows the QSO in hand";
}

TEST(QrbQuery, ResultRow) {
  RestoredContest contest;
  contest.console.line("JN53GM");
  EXPECT_THROW(qrbQuery(contest.ui, 0), ScriptExhausted);
  EXPECT_EQ(contest.console.row(20, 21, 44), "Qrb              161  Km");
  // Column 38 holds the first digit of the distance, so this is the colour of the number and not
  // of its label.
  EXPECT_EQ(contest.console.colourAt(20, 38), (std::pair<int, int>{0, 7}));
}
