/*
 * Checks the nine-line totals file and the figures it is compared with. The writer is tested byte
 * for byte against a stored file, and the two readers on a whole file, a missing one and one that
 * is a line short: one reader stops the program, the other returns nothing. The last tests compute
 * count, total and largest QRB from log records, the same figures that decide whether a totals
 * file still agrees with its log.
 */
#include "contest/contest_totals.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contest/log_figures.hpp"
#include "platform/fatal_stop.hpp"
#include "records/contest_key.hpp"
#include "stored_contest.hpp"
#include "support/stored_bytes.hpp"

namespace {

const std::filesystem::path fixtures = std::filesystem::path(TRAFILOG_FIXTURES) / "logging";

// Binary mode leaves the CR LF line ends as they are stored, so a comparison covers them too.
std::string fixtureBytes(const std::string& name) {
  std::ifstream in(fixtures / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void copyFixture(const StoredContest& contest, const std::string& name, const std::string& as) {
  std::filesystem::copy_file(fixtures / name, contest.dir / as);
}

}  // namespace

TEST(WriteContestTotals, NineLinesInTheirForms) {
  StoredContest contest;
  ContestState& c = contest.state.contest;
  c.qrbTotal = 456;
  c.qsoNumber = 45;
  c.qrbMax = 85;
  // The call carries its padding to ten characters, the width it has in a log record, and the file
  // keeps those blanks.
  c.maxQso.call = "I2XYZ     ";
  writeContestTotals(contest.state.contest);
  EXPECT_EQ(contest.fileBytes(logName + ".DA1"), fixtureBytes("totals_45.DA1"));
}

TEST(WriteContestTotals, ReplacesAnOlderFile) {
  StoredContest contest;
  // The older file holds other values (total 1200, 7 contacts, best 400), so a remnant of it would
  // show in the byte comparison.
  copyFixture(contest, "totals_readback.DA1", logName + ".DA1");
  ContestState& c = contest.state.contest;
  c.qrbTotal = 456;
  c.qsoNumber = 45;
  c.qrbMax = 85;
  c.maxQso.call = "I2XYZ     ";
  writeContestTotals(contest.state.contest);
  EXPECT_EQ(contest.fileBytes(logName + ".DA1"), fixtureBytes("totals_45.DA1"));
}

TEST(ReadContestTotals, FromTheBaseNameGivesItsNineValues) {
  StoredContest contest;
  copyFixture(contest, "totals_readback.DA1", logName + ".DA1");
  // contestTotalsName turns the base name into the .DA1 name. The drive letter leads to the
  // directory the fixture was copied into.
  const ContestTotals totals = readContestTotals(contestTotalsName("C:" + logName));
  EXPECT_EQ(totals.year, "1999");
  EXPECT_EQ(totals.month, "12");
  EXPECT_EQ(totals.day, "31");
  EXPECT_EQ(totals.ownCall, "IK2ZZ");
  EXPECT_EQ(totals.ownLocator, "JN45AB");
  EXPECT_EQ(totals.qrbTotalText, "1200");
  EXPECT_EQ(totals.qsoCountText, "7");
  EXPECT_EQ(totals.bestCallText, "I3QQ");
  EXPECT_EQ(totals.qrbBestText, "400");
}

TEST(ReadContestTotals, FromANameTheCallerSet) {
  StoredContest contest;
  copyFixture(contest, "totals_readback.DA1", "OTHER.DA1");
  // Without a drive the name is found in the same directory.
  EXPECT_EQ(readContestTotals("OTHER.DA1").qrbTotalText, "1200");
}

TEST(ReadContestTotals, MissingOrShortFileIsTheFatalStop) {
  StoredContest contest;
  contest.state.contestBaseName = "C:" + logName;
  try {
    static_cast<void>(readContestTotals(contestTotalsName(contest.state.contestBaseName)));
    FAIL() << "a missing file must stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "File non trovato");
  }
  // Eight lines leave the ninth value, the best QRB, without input. The stop therefore has the
  // text for reading past the end, not the one for a missing file.
  copyFixture(contest, "totals_short.DA1", logName + ".DA1");
  try {
    static_cast<void>(readContestTotals(contestTotalsName(contest.state.contestBaseName)));
    FAIL() << "a file of eight lines must stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
  }
}

TEST(ReadContestTotalsIfWhole, NothingForMissingOrShortFiles) {
  StoredContest contest;
  // What is a fatal stop in readContestTotals is an empty optional here, so the caller can carry
  // on without a totals file.
  EXPECT_FALSE(readContestTotalsIfWhole("C:" + logName + ".DA1"));
  copyFixture(contest, "totals_short.DA1", logName + ".DA1");
  EXPECT_FALSE(readContestTotalsIfWhole("C:" + logName + ".DA1"));
  copyFixture(contest, "totals_readback.DA1", "WHOLE.DA1");
  std::optional<ContestTotals> totals = readContestTotalsIfWhole("C:WHOLE.DA1");
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->ownCall, "IK2ZZ");
  EXPECT_EQ(totals->qrbBestText, "400");
}

TEST(TotalsAgreeWithLog, EveryFigureMustMatch) {
  // The file's figures are text and the log's are numbers: "7", "1200" and "400" have to equal 7,
  // 1200 and 400. Each refused case below is off by one in a single figure.
  ContestTotals totals{"2008", "06", "05", "I1AB", "JN63GM", "1200", "7", "I3QQ", "400"};
  struct Case {
    LogFigures figures;
    bool agree;
  } cases[] = {
      {{7, 1200, 400, 3}, true},
      {{8, 1200, 400, 3}, false},
      {{7, 1201, 400, 3}, false},
      {{7, 1200, 399, 3}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(totalsAgreeWithLog(totals, c.figures), c.agree)
        << c.figures.records << " " << c.figures.qrbTotal << " " << c.figures.qrbMax;
  }
}

namespace {

// The figures of records 1 to `recordCount` of the open log.
LogFigures figuresOfLog(StoredContest& contest, long recordCount) {
  return figuresOf(readRecords(contest.state.contestLog, recordCount));
}

}  // namespace

TEST(ScanRecords, TotalLargestAndItsFirstRecord) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1A", "590001", "590000", "JN53GM", 100}) +
                 recordBytes({"1201", "I1B", "590002", "590000", "JN53GM", 300}) +
                 recordBytes({"1202", "I1C", "590003", "590000", "JN53GM", 0}) +
                 recordBytes({"1203", "I1D", "590004", "590000", "JN53GM", 300}));
  // 100 + 300 + 0 + 300 = 700. Records 2 and 4 share the largest QRB and the earlier one is
  // reported.
  LogFigures figures = figuresOfLog(contest, 4);
  EXPECT_EQ(figures.records, 4);
  EXPECT_EQ(figures.qrbTotal, 700);
  EXPECT_EQ(figures.qrbMax, 300);
  EXPECT_EQ(figures.firstMaxRecord, 2);

  // The count passed in limits the scan: with 1, the three later records add nothing although they
  // are in the file.
  LogFigures firstOnly = figuresOfLog(contest, 1);
  EXPECT_EQ(firstOnly.qrbTotal, 100);
  EXPECT_EQ(firstOnly.firstMaxRecord, 1);

  // Record numbers start at 1, so 0 is free to mean that no record has a QRB above zero.
  contest.putLog(recordBytes({"1200", "I1A", "590001", "590000", "JN53GM", 0}));
  EXPECT_EQ(figuresOfLog(contest, 1).firstMaxRecord, 0) << "duplicates only: no best record";
}
