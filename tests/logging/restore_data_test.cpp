/*
 * Rebuilds the contest state from a stored log and checks the result against totals worked out by
 * hand. Most cases write the log, and where needed a totals file beside it, then call restoreData
 * directly and look at the state, the beeps and the files. The log decides the counts and
 * distances; the totals file supplies the station's identity, and the best call when its figures
 * agree with the log. Padding tells the two sources apart: calls from the log are filled to ten
 * characters, those from the totals file come back without trailing blanks.
 */
#include "logging/restore_data.hpp"

#include <gtest/gtest.h>

#include "contest/contest_log.hpp"
#include "contest/contest_totals.hpp"
#include "logging/index_menu.hpp"
#include "platform/recording_host_calls.hpp"
#include "platform/text_file.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "stored_contest.hpp"
#include "support/stored_bytes.hpp"

namespace {

// 45 records with QRB 10 x n, records 10 and 20 kept duplicates (QRB 0).
std::string fortyFiveWithTwoDuplicates() {
  std::string bytes;
  for (int n = 1; n <= 45; ++n) {
    // A distance of 0 is what marks a duplicate in the log, so these two records drop out of the
    // total and the mean but still count as contacts.
    int qrb = (n == 10 || n == 20) ? 0 : 10 * n;
    bytes += recordBytes({std::to_string(1000 + n), "I" + std::to_string(n) + "AA",
                          std::to_string(590000 + n), "590000", "JN53GM", qrb});
  }
  return bytes;
}

// The default blank answers the pause at the end of a restore. Tests of a path without that pause
// pass their own keys, or none.
Next restore(StoredContest& contest, const std::string& keys = " ") {
  contest.console.type(keys);
  return restoreData(contest.ui, 0);
}

}  // namespace

// The restore's cost grows with the log once: one read of each record it
// takes, and none of the records beyond the table of worked calls.
TEST(RestoreData, ReadsEachRecordOnce) {
  struct Case {
    int records;
    long reads;
  };
  // The third case has more records than the table holds: 650 in the log, 600 read.
  for (const Case c : {Case{45, 45}, Case{600, 600}, Case{650, 600}}) {
    std::string bytes;
    for (int n = 1; n <= c.records; ++n) {
      bytes += recordBytes({"1200", "I" + std::to_string(n) + "AA", std::to_string(590000 + n),
                            "590000", "JN53GM", n});
    }
    StoredContest contest;
    RecordingHostCalls host;
    // Routes the file calls through the recorder for as long as this object lives, which is one
    // pass of the loop.
    const HostCallsOverride recording(host);
    contest.putLog(bytes);
    restore(contest);
    // Both kinds of read are added up, so the test holds whichever of the two the record file
    // uses.
    EXPECT_EQ(host.count("pread", logName) + host.count("read", logName), c.reads) << c.records;
    EXPECT_EQ(contest.state.contest.qsoNumber, static_cast<float>(c.reads));
    // Distances grow with the record number, so the best contact is the last one taken. For 650
    // records that is I600AA; a look beyond the table would give I650AA.
    EXPECT_EQ(contest.state.contest.maxQso.call, fitted("I" + std::to_string(c.reads) + "AA", 10));
  }
}

TEST(RestoreData, FortyFiveRecordsWithTwoDuplicates) {
  StoredContest contest;
  contest.putLog(fortyFiveWithTwoDuplicates());
  Next next = restore(contest);
  EXPECT_EQ(next, indexAt(IndexStage::items));
  const ContestState& c = contest.state.contest;
  EXPECT_EQ(c.qsoNumber, 45);
  EXPECT_EQ(c.dupeCount, 2);
  // 10 x (1 + ... + 45) is 10350; the duplicates would have added 100 and 200, which leaves 10050.
  EXPECT_EQ(c.qrbTotal, 10 * 1035 - 300);
  EXPECT_EQ(c.qrbAverage, 233) << "10050 over 43 counted contacts, rounded down";
  EXPECT_EQ(c.qrbMax, 450);
  EXPECT_EQ(c.qrbLast, 450);
  EXPECT_EQ(c.nextRstSent, 590046);
  EXPECT_EQ(c.defaultRstReceived, 590000);
  EXPECT_TRUE(c.restoreBlocked);
  // Record 10 is a duplicate and keeps its place in the table all the same, so index n - 1 still
  // belongs to record n.
  EXPECT_EQ(c.workedCalls[9], "I10AA     ");
  EXPECT_EQ(c.workedCalls[44], "I45AA     ");
  EXPECT_EQ(c.workedCalls[45], "");
  // The current contact is left holding the last record read.
  EXPECT_EQ(c.qso.call, "I45AA     ");
  EXPECT_EQ(c.qso.time, "1045");
  EXPECT_EQ(c.qso.rstSent, "590045");
  EXPECT_EQ(c.qso.locator, "JN53GM");
  EXPECT_EQ(contest.state.contestBaseName, "C:" + logName);

  contest.console.type("");
  // With no key queued, the index draws itself and then throws when it asks for one, which leaves
  // the finished screen to be read.
  EXPECT_THROW(showIndex(contest.ui, next.stage), ScriptExhausted);
  EXPECT_EQ(contest.console.row(21, 4, 22), "   Qso numero : 45 ");
  EXPECT_EQ(contest.console.row(22, 4, 21), "   Qso doppi  : 2 ");
  EXPECT_EQ(contest.console.row(18, 4, 22), "   Qrb medio  : 233");
}

TEST(RestoreData, SecondRestoreIsRefusedAndChangesNothing) {
  StoredContest contest;
  contest.putLog(fortyFiveWithTwoDuplicates());
  restore(contest);
  std::string before = contest.fileBytes(logName);
  // A mark that the log cannot produce: a second reading would put 450 back.
  contest.state.contest.qrbLast = 77;
  int beeps = contest.console.beeps;
  // No key is queued, so a refusal that waited for one would throw here.
  Next next = restore(contest, "");
  EXPECT_EQ(next, indexAt(IndexStage::quale));
  EXPECT_EQ(contest.console.beeps - beeps, 2);
  EXPECT_EQ(contest.state.contest.qrbLast, 77);
  EXPECT_EQ(contest.state.contest.qsoNumber, 45);
  EXPECT_EQ(contest.fileBytes(logName), before);
}

TEST(RestoreData, FloppyDrivePromptEscReadsNothing) {
  StoredContest contest;
  contest.putLog(fortyFiveWithTwoDuplicates());
  contest.state.driveLetter = "a";
  // "X" is refused with a beep and the prompt stays; Esc then leaves it. The lower-case drive
  // letter must bring up the prompt as well.
  Next next = restore(contest, "X\x1b");
  EXPECT_EQ(next, indexAt(IndexStage::box));
  EXPECT_EQ(contest.console.beeps, 1);
  EXPECT_EQ(contest.state.contest.qsoNumber, 0);
  EXPECT_FALSE(contest.state.contest.restoreBlocked);
}

TEST(RestoreData, FloppyDrivePromptPGoesOn) {
  StoredContest contest;
  contest.putLog(fortyFiveWithTwoDuplicates());
  contest.state.driveLetter = "B";
  // "p" answers the drive prompt and the blank ends the pause after the restore.
  restore(contest, "p ");
  EXPECT_EQ(contest.state.contest.qsoNumber, 45);
}

// Interrupted before the first "Fine": no totals file. The identity stays as
// set up and the best contact is the first record with the largest QRB.
TEST(RestoreData, CrashWithoutTotalsFile) {
  StoredContest contest;
  // Records 2 and 3 tie at 300 km to show that the earlier one is kept. Record 4, with distance 0,
  // is a duplicate.
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                 recordBytes({"1210", "I2BBB", "590002", "590003", "JN54AA", 300}) +
                 recordBytes({"1220", "I3CCC", "590003", "590000", "JN55AA", 300}) +
                 recordBytes({"1230", "I4DDD", "590004", "590000", "JN56AA", 0}));
  restore(contest);
  const ContestState& c = contest.state.contest;
  EXPECT_EQ(c.ownCall, "I1AB  ");
  EXPECT_EQ(c.startYear, "2008");
  EXPECT_EQ(c.qsoNumber, 4);
  EXPECT_EQ(c.qrbTotal, 700);
  EXPECT_EQ(c.qrbMax, 300);
  // The last distance follows the last record even when that is a duplicate.
  EXPECT_EQ(c.qrbLast, 0);
  EXPECT_EQ(c.dupeCount, 1);
  // 700 km over the three contacts that count is 233.3, rounded down.
  EXPECT_EQ(c.qrbAverage, 233);
  EXPECT_EQ(c.maxQso.call, "I2BBB     ");
  EXPECT_EQ(c.maxQso.time, "1210");
  EXPECT_EQ(c.maxQso.rstSent, "590002");
  EXPECT_EQ(c.maxQso.rstReceived, "590003");
  EXPECT_EQ(c.maxQso.locator, "JN54AA");
  EXPECT_EQ(c.qso.call, "I4DDD     ");
}

// A totals file with a line too many is not taken, and the restore says so
// on row 12; a log longer than the table is read to its 600th record.
TEST(RestoreData, ALongerTotalsFileOrLogIsNamedInOneRow) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}));
  // A whole totals file has nine lines: year, month, day, call, locator, total, count, best call
  // and maximum. The doubled call makes this one ten.
  writeWholeFile(logName + ".DA1", crLfText({"2008", "06", "05", "IK1XY", "IK1XY", "JN63GM", " 100",
                                             " 1", "I1AAA", " 100"}));
  contest.console.type("");
  // Running out of keys at the pause stops the restore with its message still on row 12.
  EXPECT_THROW(restoreData(contest.ui, 0), ScriptExhausted) << "at the pause";
  EXPECT_EQ(contest.console.row(12, 22, 80).substr(0, 44),
            "File V05'06'8.DA1 danneggiato: righe in piu'");
  EXPECT_EQ(contest.state.contest.ownCall, "I1AB  ") << "the identity stays as set up";

  StoredContest longer;
  std::string bytes;
  for (int n = 1; n <= 605; ++n)
    bytes += recordBytes({"1200", "I1AAA", std::to_string(590000 + n), "590000", "JN53GM", 1});
  longer.putLog(bytes);
  // The log has 605 records, so the notice names the 600 that were taken.
  EXPECT_THROW(restoreData(longer.ui, 0), ScriptExhausted);
  EXPECT_EQ(longer.console.row(12, 22, 50), "Letti i primi 600 QSO del log");
}

// A call of six characters fills the set-up's field: it is a whole call.
TEST(RestoreData, ASixCharacterOwnCallIsTakenFromTheTotals) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}));
  // A reference into contest.state. The assignment of a new ProgramState below changes the object
  // in place, so the reference stays valid and shows the restored values.
  ContestState& c = contest.state.contest;
  c.qsoNumber = 1;
  c.qrbTotal = 100;
  c.qrbMax = 100;
  c.maxQso.call = "I1AAA     ";
  c.ownCall = "IK2XYZ";
  // The totals file is written from a state filled in by hand. The state is then reset and set up
  // afresh, so that "IK2XYZ" can come back only from the file.
  writeContestTotals(contest.state.contest);
  contest.state = ProgramState{};
  contest.setUp();
  restore(contest);
  EXPECT_EQ(c.ownCall, "IK2XYZ");
  EXPECT_EQ(c.maxQso.call, "I1AAA");
}

TEST(RestoreData, WholeAgreeingTotalsGiveIdentityAndSavedBestCall) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                 recordBytes({"1210", "I2BBB", "590002", "590000", "JN54AA", 300}));
  // Count 2, total 400 and maximum 300 are what the two records add up to, so the saved best call
  // may be used.
  ContestState& c = contest.state.contest;
  c.qsoNumber = 2;
  c.qrbTotal = 400;
  c.qrbMax = 300;
  c.maxQso.call = "I2BBB     ";
  c.ownCall = "IK1XY ";
  writeContestTotals(contest.state.contest);
  contest.state = ProgramState{};
  contest.setUp();
  restore(contest);
  EXPECT_EQ(c.ownCall, "IK1XY");
  // Without padding, so it was read from the totals file; from the log it would be "I2BBB" with
  // five blanks.
  EXPECT_EQ(c.maxQso.call, "I2BBB");
  // The totals file has no line for the best contact's locator, so this value comes from the log
  // record.
  EXPECT_EQ(c.maxQso.locator, "JN54AA");
  EXPECT_EQ(c.qrbMax, 300);
}

// A totals file whose identity lines the set-up would refuse is taken as a
// short one: the identity stays as set up, the best contact comes from the
// log, and the next totals file carries the set-up's identity, not the damage.
TEST(RestoreData, DamagedIdentityLinesAreNotTaken) {
  struct Identity {
    const char* damage;
    std::vector<std::string> lines;  // year, month, day, call, locator
  };
  const std::vector<Identity> damaged = {
      {"two-digit year", {"08", "06", "05", "IK1XY", "JN45AB"}},
      {"year before the range", {"1989", "06", "05", "IK1XY", "JN45AB"}},
      {"letter in the year", {"20O8", "06", "05", "IK1XY", "JN45AB"}},
      {"month 13", {"2008", "13", "05", "IK1XY", "JN45AB"}},
      {"month 0", {"2008", "0", "05", "IK1XY", "JN45AB"}},
      {"day 32", {"2008", "06", "32", "IK1XY", "JN45AB"}},
      {"empty day", {"2008", "06", "", "IK1XY", "JN45AB"}},
      {"semicolon in the call", {"2008", "06", "05", "IK1;XY", "JN45AB"}},
      {"blank in the call", {"2008", "06", "05", "IK1 XY", "JN45AB"}},
      {"call past six characters", {"2008", "06", "05", "IK1XYZW", "JN45AB"}},
      {"comma in the call shifts the locator", {"2008", "06", "05", "IK1,XY", "JN45AB"}},
      {"invalid locator", {"2008", "06", "05", "IK1XY", "ZZ99ZZ"}},
      {"short locator", {"2008", "06", "05", "IK1XY", "JN4"}},
      {"locator past six characters", {"2008", "06", "05", "IK1XY", "JN45ABJN45AB"}},
      {"empty locator", {"2008", "06", "05", "IK1XY", ""}},
  };
  const std::string log = recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                          recordBytes({"1210", "I2BBB", "590002", "590000", "JN54AA", 300});
  // Total, count and maximum match the log, which leaves the identity as the one thing that can be
  // wrong. I9ZZZ is not in the log, so finding it as the best call proves that the file was used.
  const std::vector<std::string> agreeingTotals = {"400", "2", "I9ZZZ", "300"};
  // Five identity lines plus these four make the nine of a whole file.
  auto totalsFile = [&](std::vector<std::string> lines) {
    lines.insert(lines.end(), agreeingTotals.begin(), agreeingTotals.end());
    return crLfText(lines);
  };
  {
    StoredContest sound;
    sound.putLog(log);
    // The control case: a one-digit month and day and a lower-case locator are sound.
    writeWholeFile(logName + ".DA1", totalsFile({"2007", "6", "5", "IK1XY", "jn45ab"}));
    restore(sound);
    EXPECT_EQ(sound.state.contest.ownCall, "IK1XY") << "a sound file is taken";
    EXPECT_EQ(sound.state.contest.maxQso.call, "I9ZZZ");
  }
  for (const Identity& identity : damaged) {
    SCOPED_TRACE(identity.damage);
    StoredContest contest;
    contest.putLog(log);
    writeWholeFile(logName + ".DA1", totalsFile(identity.lines));
    restore(contest);
    const ContestState& c = contest.state.contest;
    // Still padded to six characters as the set-up left it; a call taken from the file would have
    // no trailing blanks.
    EXPECT_EQ(c.ownCall, "I1AB  ");
    EXPECT_EQ(c.ownLocator, "JN63GM");
    EXPECT_EQ(c.startYear, "2008");
    EXPECT_EQ(c.qsoNumber, 2);
    EXPECT_EQ(c.maxQso.call, "I2BBB     ") << "the log's best, not the file's";
    writeContestTotals(contest.state.contest);
    // Numbers are written with a leading blank, and calls with their padding.
    EXPECT_EQ(contest.fileBytes(logName + ".DA1"), crLfText({"2008", "06", "05", "I1AB  ", "JN63GM",
                                                             " 400", " 2", "I2BBB     ", " 300"}));
  }
}

// Contacts logged after the last "Fine": the totals file is out of date, so
// the total, the largest QRB and the best call come from the log.
TEST(RestoreData, StaleTotalsAfterMoreContacts) {
  StoredContest contest;
  std::string firstTwo = recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                         recordBytes({"1210", "I2BBB", "590002", "590000", "JN54AA", 300});
  contest.putLog(firstTwo);
  ContestState& c = contest.state.contest;
  c.qsoNumber = 2;
  c.qrbTotal = 400;
  c.qrbMax = 300;
  c.maxQso.call = "I2BBB     ";
  writeContestTotals(contest.state.contest);
  contest.state = ProgramState{};
  contest.setUp();
  // Replaces the log after the totals were saved: the file still says 2 contacts and 400 km, the
  // log now gives 3 and 900.
  contest.putLog(firstTwo + recordBytes({"1220", "I3CCC", "590003", "590000", "JN55AA", 500}));
  restore(contest);
  EXPECT_EQ(c.qsoNumber, 3);
  EXPECT_EQ(c.qrbTotal, 900);
  EXPECT_EQ(c.qrbMax, 500);
  EXPECT_EQ(c.maxQso.call, "I3CCC     ");
  EXPECT_EQ(c.maxQso.time, "1220");
  // The missing padding shows that the call came from the totals file, although its figures were
  // set aside.
  EXPECT_EQ(c.ownCall, "I1AB") << "the identity of a whole file is still taken";
}

// The best contact corrected after the last "Fine": same count, smaller
// total and maximum in the log.
TEST(RestoreData, StaleTotalsAfterACorrection) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                 recordBytes({"1210", "I2BBB", "590002", "590000", "JN54AA", 300}));
  ContestState& c = contest.state.contest;
  c.qsoNumber = 2;
  c.qrbTotal = 400;
  c.qrbMax = 300;
  c.maxQso.call = "I2BBB     ";
  writeContestTotals(contest.state.contest);
  contest.state = ProgramState{};
  contest.setUp();
  // The count is still 2, so it cannot reveal the change. The total, 101 against 400, and the
  // maximum, 100 against 300, do.
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 100}) +
                 recordBytes({"1210", "I2BBX", "590002", "590000", "JN63GN", 1}));
  restore(contest);
  EXPECT_EQ(c.qrbTotal, 101);
  EXPECT_EQ(c.qrbMax, 100);
  // Padded, so it was taken from the log and not from the outdated file.
  EXPECT_EQ(c.maxQso.call, "I1AAA     ");
}

TEST(RestoreData, DamagedLogRestoredUpToItsLastWholeRecord) {
  StoredContest contest;
  // A record is 37 bytes: 371 is ten whole records and one byte of the eleventh, which must be
  // ignored.
  std::string bytes = fortyFiveWithTwoDuplicates().substr(0, 371);
  contest.putLog(bytes);
  restore(contest);
  EXPECT_EQ(contest.state.contest.qsoNumber, 10);
  // Record 10 is within the part that was kept, record 20 is not.
  EXPECT_EQ(contest.state.contest.dupeCount, 1);
  EXPECT_EQ(contest.state.contest.qso.call, "I10AA     ");
  // The serial goes on from the last whole record, 590010.
  EXPECT_EQ(contest.state.contest.nextRstSent, 590011);
  EXPECT_EQ(contest.fileBytes(logName), bytes) << "restore changes nothing on disk";
}

TEST(RestoreData, NeverPastTheTableOfWorkedCalls) {
  StoredContest contest;
  std::string bytes;
  for (int n = 1; n <= 602; ++n) {
    // The calls all differ, so the entry in the last place of the table names the record it came
    // from.
    bytes += recordBytes({"1200", "C" + std::to_string(n), "590001", "590000", "JN53GM", 161});
  }
  contest.putLog(bytes);
  restore(contest);
  EXPECT_EQ(contest.state.contest.qsoNumber, 600);
  EXPECT_EQ(contest.state.contest.workedCalls[599], "C600      ");
  // The two records that do not fit in the table stay in the file.
  EXPECT_EQ(contest.fileBytes(logName), bytes);
}
