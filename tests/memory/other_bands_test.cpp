/*
 * Follows the logs that other copies of the program write for the same contest on other bands. The
 * files are changed between calls of refresh, and find must then give what the files held at the
 * last refresh. Contacts come back with the name of their band, which the tests join into one
 * string.
 */
#include "memory/other_bands.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "records/contest_totals_file.hpp"
#include "records/qso_record.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

std::string record(const char* call, const char* locator, int serial) {
  return formatQsoRecord(
      {"1200", call, std::to_string(590000 + serial), "590001", locator, " 100"});
}

// Creates the file when it is absent and otherwise adds to its end, the way a log grows while
// another copy is working.
void append(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Gives "UHF JN45OT;" for one contact and an empty string for none, in the order in which find
// returns them.
std::string found(const OtherBandLogs& logs, const char* call) {
  std::string text;
  for (const OtherBandContact& contact : logs.find(call)) {
    text += contact.bandName + " " + contact.locator + ";";
  }
  return text;
}

TEST(OtherBands, TheOtherCopiesLogsFollowedAtEachRefresh) {
  TempDir dir;
  fs::create_directory(dir / "shf2");
  append(dir / "V05'06'8", record("I1OWN", "JN45OT", 1));
  const ContestKey key{"V", "05", "06", "2028"};
  // The facts of the own log file go in with the contest, and the own contacts must then not come
  // back as those of another band.
  OtherBandLogs logs(thisContest(key, fileFacts(dir / "V05'06'8")),
                     {{dir.path(), 1, 1}, {dir / "shf2", 2, 2}});
  logs.refresh();
  EXPECT_EQ(found(logs, "I1OWN"), "");

  // A log that appears after the set-up is found; a half-written record is
  // not read.
  append(dir / "U05'06'8",
         record("IK2XYZ", "JN45OT", 1) + record("I1HALF", "JN45OT", 2).substr(0, 20));
  logs.refresh();
  EXPECT_EQ(found(logs, "IK2XYZ"), "UHF JN45OT;");
  EXPECT_EQ(found(logs, "I1HALF"), "");

  // The rest of the record, then a correction in place: the same size.
  append(dir / "U05'06'8", record("I1HALF", "JN45OT", 2).substr(20));
  logs.refresh();
  EXPECT_EQ(found(logs, "I1HALF"), "UHF JN45OT;");
  {
    // Opening for both reading and writing keeps the contents, so that the first record can be
    // overwritten where it stands. An ofstream on its own would empty the file.
    std::fstream log(dir / "U05'06'8", std::ios::binary | std::ios::in | std::ios::out);
    log.seekp(0);
    log << record("IK2XYZ", "JN45OU", 1);
  }
  logs.refresh();
  EXPECT_EQ(found(logs, "IK2XYZ"), "UHF JN45OU;");

  // The own band's name in another directory is a second copy of the band.
  append(dir / "shf2" / "V05'06'8", record("IK2XYZ", "JN45AA", 1));
  append(dir / "S05'06'8", record("IK2XYZ", "JN45OT", 1) + record("IK2XYZ", "JN45AB", 2));
  logs.refresh();
  // The S log holds the call twice, and the later record with JN45AB is the one given.
  EXPECT_EQ(found(logs, "IK2XYZ"), "UHF JN45OU;SHF JN45AB;VHF JN45AA;");
  // The search compares the call as it stands, so a caller has to pass capitals.
  EXPECT_EQ(found(logs, "ik2xyz"), "");
}

TEST(OtherBands, ALogOfAnEarlierYearUnderTheSameNameIsNoCopy) {
  TempDir dir;
  append(dir / "U05'06'8", record("IK2XYZ", "JN45OT", 1));
  // The totals say 2018 while the contest is of 2028; both years end in 8 and so share the file
  // name.
  append(dir / "U05'06'8.DA1",
         encodeContestTotals({"2018", "06", "05", "I2OWN ", "JN45AA", " 1", " 1", "X", " 1"}));
  OtherBandLogs logs(thisContest({"V", "05", "06", "2028"}, std::nullopt), {{dir.path(), 1, 1}});
  logs.refresh();
  EXPECT_EQ(found(logs, "IK2XYZ"), "");
}

}  // namespace
