/*
 * Compares the header, column titles, contact rows and footer of a printed log sheet with slices
 * of stored sheets and with literal lines. Each test starts from the same laser set-up in state,
 * changes the values it needs and then builds the lines, since header() and footer() read state at
 * the moment of the call. The slices follow the sheet's layout: 12 lines of header and titles, 40
 * contact rows, then 11 footer lines from index 52.
 */
#include "printing/sheet_lines.hpp"

#include <gtest/gtest.h>

#include "printing/sheet_test_support.hpp"

namespace {

class SheetLines : public ::testing::Test {
 protected:
  void SetUp() override { setUpFixtureSheet(state); }
  PrintedLines header() const { return sheetHeaderLines(state.printSetup, state.operatorData); }
  PrintedLines footer(bool withSummary, float qsoCount = 0) const {
    return sheetFooterLines(state.printSetup, state.sheetPrint, withSummary, qsoCount);
  }
  // The file must hold at least from + count lines, because the range is taken without a check.
  std::vector<std::string> fixture(const std::string& name, std::size_t from, std::size_t count) {
    const std::vector<std::string> all = crLfLines(fixtureBytes(name));
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)};
  }
  ProgramState state;
};

TEST_F(SheetLines, HeaderAndTitlesOfALaserSheet) {
  PrintedLines lines = header();
  const PrintedLines titles = columnTitleLines();
  lines.insert(lines.end(), titles.begin(), titles.end());
  EXPECT_EQ(lines, fixture("sheets_laser_40.txt", 0, 12));
  // Titles are as wide as a contact row, 78 bytes, or the columns would not line up.
  for (std::size_t i = 9; i < 12; ++i) EXPECT_EQ(lines[i].size(), 78u) << i;
}

TEST_F(SheetLines, DotMatrixEmphasisCarriesTheCategoryIntoTheNextLine) {
  useDotMatrix(state);
  const PrintedLines lines = header();
  EXPECT_EQ(lines, fixture("sheets_dot_matrix_3.txt", 0, 9));
  // The literal is split because E, 1 and A are hex digits: written in one piece, the \x escape
  // would swallow them.
  EXPECT_TRUE(
      lines[2].ends_with("\x1b"
                         "E1A"));
  EXPECT_TRUE(
      lines[3].starts_with("\x1b"
                           "F"));
}

TEST_F(SheetLines, FooterWithTheSummaryOfTheRun) {
  state.sheetPrint.sheetScore = 15290;
  state.sheetPrint.totalScore = 15290;
  state.sheetPrint.maxQrb = 850;
  state.sheetPrint.squareCount = 7;
  state.sheetPrint.sheetNumber = 1;
  const PrintedLines lines = footer(true, 40);
  EXPECT_EQ(lines, fixture("sheets_laser_40.txt", 52, 11));
  EXPECT_EQ(lines[9].size(), 76u);
}

TEST_F(SheetLines, FooterOfAnEarlierSheetHasAnEmptySummaryRow) {
  state.sheetPrint.sheetScore = 15290;
  state.sheetPrint.totalScore = 15290;
  state.sheetPrint.sheetNumber = 1;
  EXPECT_EQ(footer(false), fixture("sheets_laser_41.txt", 52, 11));
}

TEST_F(SheetLines, DotMatrixBlankRowAndFooter) {
  useDotMatrix(state);
  state.sheetPrint.sheetScore = 522;
  state.sheetPrint.totalScore = 522;
  state.sheetPrint.maxQrb = 211;
  state.sheetPrint.squareCount = 3;
  state.sheetPrint.sheetNumber = 1;
  // Index 51 is the last of the 40 rows, so one blank row followed by the 11 footer lines makes
  // the 12 compared.
  PrintedLines lines = {blankRowLine()};
  const PrintedLines footerLines = footer(true, 3);
  lines.insert(lines.end(), footerLines.begin(), footerLines.end());
  EXPECT_EQ(lines, fixture("sheets_dot_matrix_3.txt", 51, 12));
}

TEST_F(SheetLines, FooterNumbersAreRightJustifiedAndCut) {
  state.sheetPrint.sheetNumber = 3;
  state.sheetPrint.totalScore = 1234567;
  const PrintedLines lines = footer(true, 5);
  EXPECT_EQ(lines[1].substr(71), "\xBA    0\xBA");
  // The score field keeps the last six digits, so 1234567 prints as 234567.
  EXPECT_EQ(lines[6].substr(9, 28), " \xBAJN45AB \xB3   5  \xB3   234567 \xB3");
  EXPECT_TRUE(lines[9].ends_with("Sheet   3"));
}

TEST_F(SheetLines, QsoLineFields) {
  struct Case {
    int day;
    QsoRecord contact;
    std::string modeText;
    std::string note;
    std::string expected;
  };
  // A third report digit of 0 prints as a blank, so 590017 becomes 59 017, while 599123 stays
  // whole.
  const Case cases[] = {
      {5, QsoRecord{"0745", "OE5XYZ", "590017", "599123", "JN78AB", "  850"}, "  SSB  ", " MAX.",
       " \xBA 5\xB3 07.45 \xB3  OE5XYZ     \xB3  59 017 \xB3  599123 \xB3  JN78AB \xB3   SSB  "
       "\xB3 MAX.\xB3  850\xBA"},
      {31, QsoRecord{"2359", "I1ABCDEFGH", "579600", "570001", "JN45AB", "    0"}, " CW/SSB",
       "DOPP.",
       " \xBA"
       "31\xB3 23.59 \xB3  I1ABCDEFGH \xB3  579600 \xB3  57 001 \xB3  JN45AB \xB3  CW/SSB"
       "\xB3"
       "DOPP.\xB3    0\xBA"},
  };
  for (const Case& c : cases) {
    const std::string line = qsoLine(c.day, c.contact, c.modeText, c.note);
    EXPECT_EQ(line, c.expected);
    EXPECT_EQ(line.size(), 78u);
  }
}

}  // namespace
