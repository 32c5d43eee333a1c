#include "printing/sheet_lines.hpp"

#include <gtest/gtest.h>

#include "printing/sheet_test_support.hpp"

namespace {

class SheetLines : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpFixtureSheet(state);
    state.printTarget = &sink;
  }
  std::vector<std::string> fixture(const std::string& name, std::size_t from, std::size_t count) {
    const std::vector<std::string> all = crLfLines(fixtureBytes(name));
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)};
  }
  ProgramState state;
  CapturedLines sink;
};

TEST_F(SheetLines, HeaderAndTitlesOfALaserSheet) {
  printSheetHeader(state);
  printColumnTitles(state);
  EXPECT_EQ(sink.lines, fixture("sheets_laser_40.txt", 0, 12));
  for (std::size_t i = 9; i < 12; ++i) EXPECT_EQ(sink.lines[i].size(), 78u) << i;
}

TEST_F(SheetLines, DotMatrixEmphasisCarriesTheCategoryIntoTheNextLine) {
  useDotMatrix(state);
  printSheetHeader(state);
  EXPECT_EQ(sink.lines, fixture("sheets_dot_matrix_3.txt", 0, 9));
  EXPECT_TRUE(
      sink.lines[2].ends_with("\x1b"
                              "E1A"));
  EXPECT_TRUE(
      sink.lines[3].starts_with("\x1b"
                                "F"));
}

TEST_F(SheetLines, FooterWithTheSummaryOfTheRun) {
  state.sheetPrint.sheetScore = 15290;
  state.sheetPrint.totalScore = 15290;
  state.sheetPrint.maxQrb = 850;
  state.sheetPrint.squareCount = 7;
  printSheetFooter(state, true, 40);
  EXPECT_EQ(sink.lines, fixture("sheets_laser_40.txt", 52, 11));
  EXPECT_EQ(state.sheetPrint.sheetNumber, 1);
  EXPECT_EQ(state.sheetPrint.sheetScore, 0);
  EXPECT_EQ(sink.lines[9].size(), 76u);
}

TEST_F(SheetLines, FooterOfAnEarlierSheetHasAnEmptySummaryRow) {
  state.sheetPrint.sheetScore = 15290;
  state.sheetPrint.totalScore = 15290;
  printSheetFooter(state, false);
  EXPECT_EQ(sink.lines, fixture("sheets_laser_41.txt", 52, 11));
}

TEST_F(SheetLines, DotMatrixBlankRowAndFooter) {
  useDotMatrix(state);
  state.sheetPrint.sheetScore = 522;
  state.sheetPrint.totalScore = 522;
  state.sheetPrint.maxQrb = 211;
  state.sheetPrint.squareCount = 3;
  printBlankRow(state);
  printSheetFooter(state, true, 3);
  EXPECT_EQ(sink.lines, fixture("sheets_dot_matrix_3.txt", 51, 12));
}

TEST_F(SheetLines, FooterNumbersAreRightJustifiedAndCut) {
  state.sheetPrint.sheetNumber = 2;
  state.sheetPrint.totalScore = 1234567;
  printSheetFooter(state, true, 5);
  EXPECT_EQ(sink.lines[1].substr(71), "\xBA    0\xBA");
  EXPECT_EQ(sink.lines[6].substr(9, 28), " \xBAJN45AB \xB3   5  \xB3   234567 \xB3");
  EXPECT_TRUE(sink.lines[9].ends_with("Sheet   3"));
}

TEST_F(SheetLines, QsoLineFields) {
  struct Case {
    QsoLineValues values;
    std::string expected;
  };
  const Case cases[] = {
      {{5, "0745", "OE5XYZ", "590017", "599123", "JN78AB", "  SSB  ", " MAX.", "  850"},
       " \xBA 5\xB3 07.45 \xB3  OE5XYZ     \xB3  59 017 \xB3  599123 \xB3  JN78AB \xB3   SSB  "
       "\xB3 MAX.\xB3  850\xBA"},
      {{31, "2359", "I1ABCDEFGH", "579600", "570001", "JN45AB", " CW/SSB", "DOPP.", "    0"},
       " \xBA"
       "31\xB3 23.59 \xB3  I1ABCDEFGH \xB3  579600 \xB3  57 001 \xB3  JN45AB \xB3  CW/SSB"
       "\xB3"
       "DOPP.\xB3    0\xBA"},
  };
  for (const Case& c : cases) {
    sink.lines.clear();
    printQsoLine(state, c.values);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], c.expected);
    EXPECT_EQ(sink.lines[0].size(), 78u);
  }
}

}  // namespace
