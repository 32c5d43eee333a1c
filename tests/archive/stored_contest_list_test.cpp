/*
 * Runs the screen that lists stored contests against real files in a temporary directory and a
 * scripted keyboard. Each test makes files, lets the screen run until the script has no more keys,
 * and then reads the rows left on the console. A run cut short that way does not resume: the next
 * call starts again from the first page, so keys typed between runs have to lead through the
 * earlier pauses. Together the tests fix the name filter, the order, the page size and the two
 * kinds of pause.
 */
#include "archive/stored_contest_list.hpp"

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <fstream>

#include "records/number_text.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

class StoredContestList : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};

  // The 37 bytes written here are the size that the picture test expects beside each name.
  void makeFile(const std::string& name) { std::ofstream(dir / name) << std::string(37, 'x'); }
  // Days below 10 get a leading zero, since a contest name needs two digits: day 5 gives V05'06'8.
  void makeContests(int count) {
    for (int day = 1; day <= count; ++day) {
      makeFile("V" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "'06'8");
    }
  }
  // Runs the screen until it waits for a key the script does not hold.
  void runUntilItWaits() {
    ui.drawFrame();
    EXPECT_THROW(listStoredContests(ui, 0), ScriptExhausted);
  }
  void stampAtTenThirtyOnTheFifthOfJune(const std::string& name) {
    std::tm local{};
    // struct tm counts years from 1900 and months from 0, so 108 and 5 mean June 2008, shown on
    // the screen as 06-05-08.
    local.tm_year = 108;
    local.tm_mon = 5;
    local.tm_mday = 5;
    local.tm_hour = 10;
    local.tm_min = 30;
    // A negative value lets mktime find out whether summer time applies, so the local hour stays
    // 10:30 in any time zone.
    local.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&local);
    const utimbuf times{stamp, stamp};
    ASSERT_EQ(utime((dir / name).c_str(), &times), 0);
  }
  std::string listed(int row) { return console.row(row, 3, 10); }
  // Columns 2 to 79 are the 78 inside the frame.
  bool blank(int row) { return console.row(row, 2, 79) == std::string(78, ' '); }
};

// The order is that of the names as text, descending, not of the dates: V12'06'8 comes before
// V05'11'8 although June precedes November, and S20'07'9 is last despite its later year.
TEST_F(StoredContestList, ListsOnlyContestFilesDescendingWithTheirBandColours) {
  for (const char* name : {"V05'11'8", "V12'06'8", "U03'06'8", "S20'07'9", "U31'12'8"})
    makeFile(name);
  for (const char* noise : {"V1'06'8", "NOTES", "V05'11'8.BAK", "V05'11'8.DA1", "V05'11'8.DA2",
                            "V05'11'8.CPY", "X05'11'8", "longer-name"}) {
    makeFile(noise);
  }
  // A directory is left out even when its name has the form of a contest file.
  std::filesystem::create_directory(dir / "V01'01'9");
  runUntilItWaits();

  EXPECT_EQ(console.row(5, 5, 7), "  D");
  EXPECT_EQ(console.colourAt(5, 5), (std::pair<int, int>{15, 4}));
  EXPECT_EQ(console.row(5, 7, 22), "Directory of C:\\");
  const std::pair<const char*, int> expected[] = {
      {"V12'06'8", 15}, {"V05'11'8", 15}, {"U31'12'8", 14}, {"U03'06'8", 14}, {"S20'07'9", 13}};
  int row = 6;
  for (const auto& [name, colour] : expected) {
    EXPECT_EQ(listed(row), name) << "row " << row;
    EXPECT_EQ(console.colourAt(row, 3), (std::pair<int, int>{colour, 0})) << name;
    EXPECT_EQ(console.row(row, 11, 12), "  ") << "the name fills columns 1-8 of the row";
    ++row;
  }
  // row goes on from the loop above: after five names in rows 6 to 10, the check starts at row 11.
  for (; row <= 21; ++row) EXPECT_TRUE(blank(row)) << "row " << row;
  EXPECT_EQ(console.row(22, 23, 57), "   Premi un tasto per proseguire   ");
}

TEST_F(StoredContestList, WithoutContestsShowsTheHeaderAndTheFinalPauseThenGoesBack) {
  makeFile("NOTES");
  runUntilItWaits();
  EXPECT_EQ(console.row(5, 7, 15), "Directory");
  for (int row = 6; row <= 21; ++row) EXPECT_TRUE(blank(row)) << "row " << row;
  EXPECT_EQ(console.row(22, 23, 57), "   Premi un tasto per proseguire   ");

  console.type(" ");
  Next next = listStoredContests(ui, 0);
  EXPECT_EQ(next.screen, Screen::mainMenu);
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR1.DAT"));
  // NOTES alone remains, so the listing leaves no work file of any name behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A page holds 17 names, rows 6 to 22. The page pause comes as soon as row 22 is filled, before it
// matters whether more files follow, so exactly 17 files lead to a second page without names.
TEST_F(StoredContestList, SeventeenFilesFillAPageThenAnEmptyPageHasTheFinalPause) {
  makeContests(17);
  runUntilItWaits();
  EXPECT_EQ(listed(6), "V17'06'8");
  EXPECT_EQ(listed(22), "V01'06'8");
  EXPECT_EQ(console.row(23, 50, 71), " << Premi un tasto >> ");
  EXPECT_EQ(console.colourAt(23, 50), (std::pair<int, int>{31, 1}));

  // This key answers the page pause of the new run, which then stops at the final pause.
  console.type("x");
  runUntilItWaits();
  for (int row = 6; row <= 21; ++row) EXPECT_TRUE(blank(row)) << "row " << row;
  EXPECT_TRUE(blank(23));
  EXPECT_EQ(console.row(22, 23, 57), "   Premi un tasto per proseguire   ");
}

TEST_F(StoredContestList, TheEighteenthFileStandsAloneOnTheSecondPage) {
  makeContests(18);
  console.type("x");
  runUntilItWaits();
  EXPECT_EQ(listed(6), "V01'06'8");
  for (int row = 7; row <= 21; ++row) EXPECT_TRUE(blank(row)) << "row " << row;

  // One key for the page pause and one for the final pause; keysLeft below proves that both were
  // needed.
  console.type("xx");
  ui.drawFrame();
  EXPECT_EQ(listStoredContests(ui, 0).screen, Screen::mainMenu);
  EXPECT_EQ(console.keysLeft(), 0u);
}

// The header names the temporary directory, written as @ in the picture.
TEST_F(StoredContestList, PictureOfThreeContestsOnAPage) {
  for (const char* name : {"V05'06'8", "U12'06'8", "S03'07'8"}) {
    makeFile(name);
    stampAtTenThirtyOnTheFifthOfJune(name);
  }
  runUntilItWaits();
  std::string inside = R"(


     Directory of C:\@
 V05'06'8                37 06-05-08  10:30
 U12'06'8                37 06-05-08  10:30
 S03'07'8                37 06-05-08  10:30













                        Premi un tasto per proseguire

)";
  inside.replace(inside.find('@'), 1, upperCased(dir.path().filename().string()));
  EXPECT_TRUE(screenIs(console, framed(inside)));
}

}  // namespace
