/*
 * Checks the text of the summary sheet without a printer: two whole sheets are compared byte by
 * byte with fixture files, and single fields are cut out by line and column. The facts come from
 * exampleSummary or singleOperatorSummary, and the later tests change only the values they are
 * about. Line and column indexes count from 0.
 */
#include "archive/summary_sheet_lines.hpp"

#include <gtest/gtest.h>

#include "archive/summary_test_support.hpp"

namespace {

// The last line gets its CR LF too, as the fixture files are compared to the final byte.
std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(SummarySheetLines, ExampleContestMatchesTheHandWrittenSheet) {
  const std::vector<std::string> lines = linesOf(exampleSummary());
  ASSERT_EQ(lines.size(), 63u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 78u) << line;
  EXPECT_EQ(joined(lines), archiveFixture("summary_multi_operator_144.txt"));
  // Free places are filled with underscores: three digits and 26 underscores make the 29 columns
  // of this field.
  EXPECT_EQ(lines[35].substr(13, 29), "456" + std::string(26, '_'));
  EXPECT_EQ(lines[11].substr(42, 4), "[ 1]");
}

TEST(SummarySheetLines, SingleOperatorOnBandTen) {
  const std::vector<std::string> lines = linesOf(singleOperatorSummary());
  EXPECT_EQ(joined(lines), archiveFixture("summary_single_operator_band_10.txt"));
  EXPECT_EQ(lines[29].substr(63, 11), "134 MHz____");
  EXPECT_EQ(lines[56].substr(2, 38), std::string(38, '_'));
}

TEST(SummarySheetLines, AltitudeFillsSevenColumns) {
  struct Case {
    std::string altitude, shown;
  };
  // A short text is padded with a blank and a long one cut: "12345 m." has eight characters and
  // loses its full stop.
  const Case cases[] = {{"850 m.", "850 m. "}, {"1200 m.", "1200 m."}, {"12345 m.", "12345 m"}};
  for (const Case& c : cases) {
    SummarySheetFacts facts = exampleSummary();
    facts.answers.altitudeText = c.altitude;
    EXPECT_EQ(linesOf(facts)[31].substr(14, 14), c.shown + " s.l.m.") << c.altitude;
  }
}

// The month line names the totals file's month; one outside 1-12 takes the
// name of the month answered in the summary dialog.
TEST(SummarySheetLines, MonthLineFallsBackOnTheDialogsMonthName) {
  // 06 and 12 are taken from the file whatever the dialog says; 13, 00 and XY fall back on the
  // dialog. When that month is empty or out of range too, ten blanks remain.
  struct Case {
    std::string fileMonth, dialogMonth, shown;
  } cases[] = {{"06", "05", "GIUGNO    "}, {"12", "", "DICEMBRE  "},   {"13", "05", "MAGGIO    "},
               {"00", "03", "MARZO     "}, {"XY", "07", "LUGLIO    "}, {"13", "", "          "},
               {"13", "14", "          "}};
  for (const Case& c : cases) {
    SummarySheetFacts facts = exampleSummary();
    facts.totals.month = c.fileMonth;
    facts.answers.summaryMonth = c.dialogMonth;
    EXPECT_EQ(linesOf(facts)[5].substr(42, 10), c.shown) << c.fileMonth;
  }
}

}  // namespace
