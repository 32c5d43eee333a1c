/*
 * Builds a station memory from a directory of log files and checks what it says about single
 * calls: the locator, the number of contests and the date of the last one. The helpers write logs,
 * totals files and modification times, because the date of a contest is drawn from its file name
 * together with one of the other two. The memory is then built for a contest of 5 June 2028, whose
 * own logs must not count as earlier ones. Logs in the EDI format and a call history feed the same
 * memory.
 */
#include "memory/earlier_contests.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "records/contest_totals_file.hpp"
#include "records/qso_record.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Contact {
  const char* call;
  const char* locator;
};

// Numbers the sent reports upwards from 590001, so the third contact goes out as 590003, while the
// received report stays the same. The result is a run of records with nothing between them.
std::string logBytes(std::initializer_list<Contact> contacts) {
  std::string bytes;
  int serial = 1;
  for (const Contact& contact : contacts) {
    std::string sent = std::to_string(590000 + serial++);
    bytes += formatQsoRecord({"1200", contact.call, sent, "590001", contact.locator, " 100"});
  }
  return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The modification time of midday on the day given, UTC.
void setModified(const fs::path& path, int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  sys_days date =
      year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
  // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
  // modification time in whole seconds since the epoch.
  const timespec times[2] = {{0, UTIME_OMIT},
                             {(sys_seconds(date) + hours(12)).time_since_epoch().count(), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Takes the date as year, month, day, whereas a log's name gives the day first: V12'06'8 goes with
// "2008", "06", "12".
std::string totalsBytes(const char* year, const char* month, const char* day) {
  return encodeContestTotals({year, month, day, "I2OWN ", "JN45AA", " 100", " 1", "X", " 100"});
}

// A log's name holds just the last digit of the year, so this contest shares V05'06'8 with those
// of 2008 and 2018. That clash is what the tests of the current contest turn on.
ThisContest vhfOf2028() { return thisContest({"V", "05", "06", "2028"}, std::nullopt); }

StationMemory memoryOf(const TempDir& dir, const ThisContest& contest,
                       const CallHistory& history = {}) {
  return buildEarlierContests(contest, {{dir.path(), 0, 0}}, history);
}

TEST(EarlierContests, TheMostRecentContestGivesTheLocator) {
  TempDir dir;
  writeFile(dir / "V12'06'8", logBytes({{"IK2XYZ", "JN45OT"}, {"I1ABC", "JN35AB"}}));
  writeFile(dir / "V12'06'8.DA1", totalsBytes("2008", "06", "12"));
  writeFile(dir / "U12'06'8", logBytes({{"IK2XYZ", "JN45OS"}}));
  writeFile(dir / "U12'06'8.DA1", totalsBytes("2008", "06", "12"));
  // The older contest holds the call twice with two locators. It has to count as one contest, and
  // neither locator may replace the one from 2008.
  writeFile(dir / "V03'05'7", logBytes({{"IK2XYZ", "JN45AA"}, {"IK2XYZ", "JN45AB"}}));
  writeFile(dir / "V03'05'7.DA1", totalsBytes("2007", "05", "03"));
  // IK2XYZ is also in the history with JN44, which must give way to a locator from a log. I1ARC is
  // in the history alone.
  CallHistory history = parseCallHistory("!!Order!!,Call,Loc1\nIK2XYZ,JN44\nI1ARC,JN35\n");

  StationMemory memory = memoryOf(dir, vhfOf2028(), history);
  std::optional<StationFacts> worked = memory.find("IK2XYZ");
  ASSERT_TRUE(worked);
  EXPECT_EQ(worked->contests, 2);  // two bands of 12 June are one contest
  EXPECT_EQ(contestDateText(worked->lastDate), "12/06/2008");
  // Both bands carry the same date and the order in which a directory is listed is not fixed, so
  // either locator is right.
  EXPECT_TRUE(worked->locator == "JN45OT" || worked->locator == "JN45OS") << worked->locator;
  std::optional<StationFacts> archived = memory.find("I1ARC");
  ASSERT_TRUE(archived);
  EXPECT_EQ(archived->contests, 0);
  EXPECT_EQ(archived->locator, "JN35");
}

TEST(EarlierContests, WithoutWholeTotalsTheDecadeComesFromTheFileAge) {
  TempDir dir;
  const struct {
    const char* name;
    const char* totals;  // nullptr: none
    // The file is dated 1 July of this year. The decade is the latest one that puts the contest
    // before that moment: a final 9 seen from 2022 gives 2019.
    int modifiedYear;
    const char* shown;
  } logs[] = {
      {"V12'06'8", nullptr, 2021, "12/06"},           // 2018, the latest 8 before 2021
      {"V12'07'1", nullptr, 2021, "12/07"},           // 2011: July 2021 is after the file
      {"V13'06'9", "2019\r\n06\r\n", 2022, "13/06"},  // totals not whole
      {"V14'06'9", nullptr, 2022, "14/06"},
  };
  const char* const calls[] = {"I1AAA", "I1BBB", "I1CCC", "I1DDD"};
  for (std::size_t n = 0; n < std::size(logs); ++n) {
    writeFile(dir / logs[n].name, logBytes({{calls[n], "JN45OT"}}));
    if (logs[n].totals) writeFile(dir / (std::string(logs[n].name) + ".DA1"), logs[n].totals);
    setModified(dir / logs[n].name, logs[n].modifiedYear, 7, 1);
  }
  // I1EEE in two logs named alike whose ages give two decades: two contests.
  writeFile(dir / "U14'06'9", logBytes({{"I1EEE", "JN45OT"}}));
  setModified(dir / "U14'06'9", 2022, 7, 1);
  // Day, month and year digit match the log above, but a file of 2012 puts the contest in 2009 and
  // one of 2022 puts it in 2019.
  writeFile(dir / "S14'06'9", logBytes({{"I1EEE", "JN45OT"}}));
  setModified(dir / "S14'06'9", 2012, 7, 1);

  StationMemory memory = memoryOf(dir, vhfOf2028());
  for (std::size_t n = 0; n < std::size(logs); ++n) {
    std::optional<StationFacts> facts = memory.find(calls[n]);
    ASSERT_TRUE(facts) << logs[n].name;
    // The shown date leaves out a year that was worked out from the file's age, so the year itself
    // is checked separately below.
    EXPECT_EQ(contestDateText(facts->lastDate), logs[n].shown) << logs[n].name;
  }
  EXPECT_EQ(memory.find("I1BBB")->lastDate.year, 2011);
  EXPECT_EQ(memory.find("I1AAA")->lastDate.year, 2018);
  EXPECT_EQ(memory.find("I1EEE")->contests, 2);
}

TEST(EarlierContests, DamagedLogsAndOtherNamesGiveOnlyWhatTheyHold) {
  TempDir dir;
  // A cut record at the end, a record with a byte no call holds, a damaged
  // locator, then random bytes under a log's name.
  std::string damaged =
      logBytes({{"I1GOOD", "JN45OT"}, {"I1\xE0X", "JN45OT"}, {"I1LOC", "JN45Z!"}});
  // The tail breaks off inside the sent report, so the last record is incomplete and I1CUT must
  // not be found.
  writeFile(dir / "V01'05'7", damaged + "1200I1CUT     5900");
  std::string noise;
  // The factor is odd, so the low byte runs through all 256 values before it repeats. The noise is
  // therefore varied yet the same at each run.
  for (int n = 0; n < 3000; ++n) noise += static_cast<char>((n * 7919) % 256);
  writeFile(dir / "U01'05'7", noise);
  // Names the set-up never forms, a backup copy and a directory.
  writeFile(dir / "V01'05'7.BAK", logBytes({{"I1BAK", "JN45OT"}}));
  writeFile(dir / "X01'05'7", logBytes({{"I1OTHER", "JN45OT"}}));
  writeFile(dir / "v01'05'7", logBytes({{"I1LOWER", "JN45OT"}}));
  // A directory and a link stand under names shaped like logs. No call is expected from them; the
  // build just has to get past both.
  fs::create_directory(dir / "S01'05'7");
  fs::create_symlink("/etc/hostname", dir / "S02'05'7");

  StationMemory memory = memoryOf(dir, vhfOf2028());
  EXPECT_TRUE(memory.find("I1GOOD"));
  ASSERT_TRUE(memory.find("I1LOC"));
  // A damaged locator costs the locator alone, and the call is still remembered.
  EXPECT_EQ(memory.find("I1LOC")->locator, "");
  for (const char* absent : {"I1CUT", "I1BAK", "I1OTHER", "I1LOWER"}) {
    EXPECT_FALSE(memory.find(absent)) << absent;
  }
}

TEST(EarlierContests, TheCurrentContestIsNoEarlierOne) {
  TempDir dir;
  writeFile(dir / "V05'06'8", logBytes({{"I1OWN", "JN45OT"}}));
  // This log has no totals file, so its name is the one sign of its date, and a name that fits the
  // current contest counts as the current contest. The S log comes to the same result through
  // totals that say 2028.
  writeFile(dir / "U05'06'8", logBytes({{"I1UHF", "JN45OT"}}));
  writeFile(dir / "S05'06'8", logBytes({{"I1SHF", "JN45OT"}}));
  writeFile(dir / "S05'06'8.DA1", totalsBytes("2028", "06", "05"));
  // Same name, an earlier year as its totals say: an earlier contest.
  writeFile(dir / "V05'06'8.DA1", totalsBytes("2018", "06", "05"));
  writeFile(dir / "V05'06'8.BAK", "");

  StationMemory memory = memoryOf(dir, vhfOf2028());
  EXPECT_FALSE(memory.find("I1UHF"));
  EXPECT_FALSE(memory.find("I1SHF"));
  ASSERT_TRUE(memory.find("I1OWN"));
  EXPECT_EQ(memory.find("I1OWN")->lastDate.year, 2018);
}

TEST(EarlierContests, EdiFilesOfDatesNoLogHolds) {
  TempDir dir;
  // Makes the smallest file these tests need: a start date and a single contact line in the QSO
  // section.
  auto edi = [](const char* start, const char* line) {
    return std::string("[REG1TEST;1]\r\nTDate=") + start + "\r\n[QSORecords;1]\r\n" + line + "\r\n";
  };
  writeFile(dir / "V12'06'8", logBytes({{"IK2XYZ", "JN45OT"}}));
  writeFile(dir / "V12'06'8.DA1", totalsBytes("2008", "06", "12"));
  // The same contest written out again, and this contest's: skipped.
  writeFile(dir / "V12'06'8.EDI",
            edi("20080612;20080613", "080612;1200;I1EDI;1;59;1;59;1;;JN35AB;1"));
  writeFile(dir / "now.edi", edi("20280605;20280606", "280605;1200;I1NOW;1;59;1;59;1;;JN35AB;1"));
  // Two files of one start date are one contest; a later one wins.
  writeFile(dir / "a.Edi", edi("20090704;20090705", "090704;1200;IK2XYZ;1;59;1;59;1;;JN45AA;1"));
  writeFile(dir / "b.EDI", edi("20090704;20090705", "090705;1200;IK2XYZ;1;59;1;59;1;;JN45AB;1"));

  StationMemory memory = memoryOf(dir, vhfOf2028());
  EXPECT_FALSE(memory.find("I1EDI"));
  EXPECT_FALSE(memory.find("I1NOW"));
  std::optional<StationFacts> facts = memory.find("IK2XYZ");
  ASSERT_TRUE(facts);
  // One contest is the V log of 2008 and the other is the pair of EDI files.
  EXPECT_EQ(facts->contests, 2);
  EXPECT_EQ(facts->locator, "JN45AB");
  // The last date is that of the contact, 5 July, and not the start date of 4 July that both files
  // share.
  EXPECT_EQ(contestDateText(facts->lastDate), "05/07/2009");
}

TEST(EarlierContests, EveryDriveDirectoryReadOnce) {
  TempDir dir;
  fs::create_directory(dir / "other");
  writeFile(dir / "other" / "V12'06'8", logBytes({{"IK2XYZ", "JN45OT"}}));
  // The three values are a subdirectory, the temporary directory spelled with a trailing dot, and
  // a path that does not exist. The list is expected to come down to two entries with the
  // subdirectory first.
  setenv("TRAFILOG_DRIVE_A", (dir / "other").c_str(), 1);
  setenv("TRAFILOG_DRIVE_B", (dir / ".").c_str(), 1);
  setenv("TRAFILOG_DRIVE_D", (dir / "missing").c_str(), 1);
  std::vector<DriveDirectory> directories = knownDriveDirectories();
  ASSERT_EQ(directories.size(), 2u);
  EXPECT_EQ(directories[0].path, dir / "other");
  StationMemory memory = buildEarlierContests(vhfOf2028(), directories, {});
  EXPECT_TRUE(memory.find("IK2XYZ"));
}

}  // namespace
