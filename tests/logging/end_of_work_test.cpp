/*
 * Runs the end-of-work screen on a stored contest and checks what it leaves on disk and where
 * control goes next. After S the log is copied to a .BAK file, then the totals go to a .DA1 file
 * if there are contacts, and the log is free for another copy only after that. N leaves the log
 * open and writes neither file. The tests put the statistics into the state by hand, since the
 * totals are written from there.
 */
#include "logging/end_of_work.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "contest/contest_log.hpp"
#include "logging/index_menu.hpp"
#include "logging/restore_data.hpp"
#include "logging/statistics.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/host_calls.hpp"
#include "platform/record_file.hpp"
#include "stored_contest.hpp"
#include "support/stored_bytes.hpp"

namespace {

const std::filesystem::path fixtures = std::filesystem::path(TRAFILOG_FIXTURES) / "logging";

std::string fixtureBytes(const std::string& name) {
  std::ifstream in(fixtures / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The sent report is 59 and a four-digit serial, so contact 7 sends 590007. Record 45 has a QRB of
// 85 and the others 1, which makes 85 the largest in a log of 45.
std::string manyRecords(int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    std::string serial = std::to_string(590000 + n);
    bytes += recordBytes(
        {"1200", "I" + std::to_string(n) + "XX", serial, "590000", "JN53GM", n == 45 ? 85 : 1});
  }
  return bytes;
}

// At the moment the totals file is put in place, whether another copy could
// take the log as its writer.
class LockProbe : public HostCalls {
 public:
  int rename(const char* from, const char* to) override {
    // Other renames pass through unprobed; only the one that puts the .DA1 file in place is of
    // interest.
    if (std::filesystem::path(to).extension() == ".DA1") {
      // A second handle on the same log plays the other copy. It is local to this block, so it is
      // gone before the real rename runs.
      RecordFile other(37);
      other.open(logName);
      logFreeAtTotals = other.takeWriterLock();
    }
    return HostCalls::rename(from, to);
  }
  // Stays empty if no totals file was ever put in place, so a test can tell that from a lock that
  // was refused.
  std::optional<bool> logFreeAtTotals;
};

}  // namespace

TEST(EndOfWork, NoContactWritesNoTotalsFile) {
  StoredContest contest;
  // S confirms the end and the blank answers the final key prompt.
  contest.console.type("S ");
  Next next = endOfWork(contest.ui, 0);
  EXPECT_EQ(next.screen, Screen::mainMenu);
  EXPECT_FALSE(contest.fileThere(logName + ".DA1"));
  EXPECT_TRUE(contest.fileThere(logName + ".BAK"));
  // The backup is made even without contacts, as an empty copy of the empty log.
  EXPECT_EQ(contest.fileBytes(logName + ".BAK"), "");
  EXPECT_EQ(contest.console.row(12, 5, 58),
            "Con questo programma sono stati registrati Nr. : 0 Qso");
  EXPECT_EQ(contest.console.row(6, 22, 58), "              FINE LAVORO            ");
  EXPECT_FALSE(contest.state.contestLog.isOpen());
}

TEST(EndOfWork, NoContactLeavesAnOlderTotalsFileAsItIs) {
  StoredContest contest;
  std::filesystem::copy_file(fixtures / "totals_45.DA1", contest.dir / (logName + ".DA1"));
  contest.console.type("S ");
  endOfWork(contest.ui, 0);
  // With no contacts the totals step is left out altogether, so totals from an earlier end
  // survive.
  EXPECT_EQ(contest.fileBytes(logName + ".DA1"), fixtureBytes("totals_45.DA1"));
}

// The log is complete on disk when the copy fails; the run stops with the
// file layer's text and no totals are written after it.
TEST(EndOfWork, FailingCopyIsTheFatalStop) {
  StoredContest contest;
  contest.putLog(manyRecords(2));
  contest.state.contest.qsoNumber = 2;
  contest.state.contest.qrbTotal = 2;
  contest.state.contest.qrbMax = 1;
  std::string log = contest.fileBytes(logName);
  // A directory that already has the backup's name makes the copy fail at a known point.
  std::filesystem::create_directory(contest.dir / (logName + ".BAK"));
  contest.console.type("S ");
  EXPECT_THROW(endOfWork(contest.ui, 0), FatalStop);
  EXPECT_EQ(contest.fileBytes(logName), log);
  EXPECT_TRUE(std::filesystem::is_directory(contest.dir / (logName + ".BAK")));
  // The backup comes before the totals, so its failure leaves no .DA1 file behind.
  EXPECT_FALSE(contest.fileThere(logName + ".DA1"));
  auto entries = std::distance(std::filesystem::directory_iterator(contest.dir.path()),
                               std::filesystem::directory_iterator{});
  // The two entries are the log and the directory made above; a temporary file left by the copy
  // would be a third.
  EXPECT_EQ(entries, 2) << "no half copy left under any name";
}

TEST(EndOfWork, FortyFiveContactsGiveTheNineLinesAndTheBackup) {
  StoredContest contest;
  contest.putLog(manyRecords(45));
  ContestState& c = contest.state.contest;
  c.qsoNumber = 45;
  c.qrbTotal = 456;
  c.qrbMax = 85;
  c.maxQso.call = "I2XYZ     ";
  contest.console.type("XS ");
  Next next = endOfWork(contest.ui, 0);
  EXPECT_EQ(next.screen, Screen::mainMenu);
  EXPECT_EQ(contest.console.beeps, 3) << "the question beeps each time it is asked, and X beeps";
  EXPECT_EQ(contest.console.row(12, 5, 59),
            "Con questo programma sono stati registrati Nr. : 45 Qso");
  // The records add up to 44 + 85 = 129, yet the file shows the 456 set in the state: the totals
  // are not calculated again from the log here.
  EXPECT_EQ(contest.fileBytes(logName + ".DA1"), fixtureBytes("totals_45.DA1"));
  EXPECT_EQ(contest.fileBytes(logName + ".BAK"), contest.fileBytes(logName));
  EXPECT_EQ(contest.fileBytes(logName + ".BAK").size(), 45u * 37);
  EXPECT_FALSE(contest.fileThere("NULL"));
  EXPECT_EQ(contest.console.row(14, 15, 29), "PREMI UN TASTO:");
}

TEST(EndOfWork, NoKeepsTheContestRunning) {
  StoredContest contest;
  contest.state.contest.qsoNumber = 3;
  contest.console.type("N");
  Next next = endOfWork(contest.ui, 0);
  // N returns to the statistics stage of the index, with the log still open for the next contact.
  EXPECT_EQ(next, indexAt(IndexStage::stats));
  EXPECT_TRUE(contest.state.contestLog.isOpen());
  EXPECT_FALSE(contest.fileThere(logName + ".BAK"));
  EXPECT_FALSE(contest.fileThere(logName + ".DA1"));
  // The question's row is blank again, all 38 columns from 22 to 59.
  EXPECT_EQ(contest.console.row(19, 22, 59), std::string(38, ' '));
}

// Logged, ended, taken up again with restore, more contacts, ended again:
// the later totals and a backup of the longer log.
TEST(EndOfWork, SecondEndAfterRestoreAndMoreContacts) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161}) +
                 recordBytes({"1201", "I1BBB", "590002", "590000", "JN53GM", 161}));
  ContestState& c = contest.state.contest;
  c.qsoNumber = 2;
  c.qrbTotal = 322;
  c.qrbMax = 161;
  c.maxQso.call = "I1AAA     ";
  contest.console.type("S ");
  endOfWork(contest.ui, 0);

  // A fresh state stands for a new start of the program: the statistics are gone, and what
  // restoreData brings back can only come from the disk.
  contest.state = ProgramState{};
  contest.setUp();
  contest.console.type(" ");
  restoreData(contest.ui, 0);
  ContestState& a = contest.state.contest;  // after the reset
  EXPECT_EQ(a.qsoNumber, 2);
  // The call was set with its padding to ten characters and comes back without it.
  EXPECT_EQ(a.maxQso.call, "I1AAA");
  a.qsoNumber = 3;
  a.qso.call = "I1CCC     ";
  a.qso.time = "1300";
  a.qso.rstSent = "590003";
  a.qso.rstReceived = "590000";
  a.qso.locator = "JN75CP";
  a.qrbLast = 200;
  // The QSO in hand and qrbLast must be filled in before this call. It adds 200 to 322, and
  // because 200 beats 161 it makes I1CCC the best contact.
  addQrbToTotals(a);
  // The test stores the record itself, as no entry screen runs here; without it the log and its
  // backup would stay at two records.
  writeQsoRecord(
      contest.state, 3,
      QsoRecord{a.qso.time, a.qso.call, a.qso.rstSent, a.qso.rstReceived, a.qso.locator, "  200"});
  contest.console.type("S ");
  endOfWork(contest.ui, 0);
  // The total is 322 + 200 = 522. Numbers have a blank in front, and the call entered now keeps
  // its padding.
  EXPECT_EQ(contest.fileBytes(logName + ".DA1"),
            "2008\r\n06\r\n05\r\nI1AB\r\nJN63GM\r\n 522\r\n 3\r\nI1CCC     \r\n 200\r\n");
  EXPECT_EQ(contest.fileBytes(logName + ".BAK"), contest.fileBytes(logName));
  // 111 bytes: the backup of the first end, 74 bytes long, has been replaced.
  EXPECT_EQ(contest.fileBytes(logName + ".BAK").size(), 3u * 37);
}

// Another copy may take the contest only once the backup and the totals of
// this one are written.
TEST(EndOfWork, TheLogStaysLockedUntilTheTotalsAreWritten) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161}));
  ContestState& c = contest.state.contest;
  c.qsoNumber = 1;
  c.qrbTotal = c.qrbMax = 161;
  LockProbe probe;
  // The override must be in place before endOfWork so that its renames reach the probe. Declared
  // after the probe, it is also destroyed before it.
  HostCallsOverride seam(probe);
  contest.console.type("S ");
  endOfWork(contest.ui, 0);
  // Without this check a run that never renamed a .DA1 file would read an empty optional on the
  // next line.
  ASSERT_TRUE(probe.logFreeAtTotals.has_value());
  EXPECT_FALSE(*probe.logFreeAtTotals);
  // The same attempt succeeds once endOfWork has returned, so the refusal above came from the lock
  // held during the run.
  RecordFile after(37);
  after.open(logName);
  EXPECT_TRUE(after.takeWriterLock());
}
