/*
 * Pins the bytes of three text files, contest totals, log summary and operator data, and how each
 * is read back. Encoding writes one value a line, ended by CR LF, and decoding returns the values
 * without their outer blanks. The totals are read item by item, so commas also separate values,
 * while the other two are read line by line. A file with too few values or lines throws ShortFile,
 * whose count shortCount turns into a number the tests can compare.
 */
#include <gtest/gtest.h>

#include "records/contest_totals_file.hpp"
#include "records/log_summary_file.hpp"
#include "records/operator_file.hpp"
#include "records/short_file.hpp"
#include "records/text_items.hpp"

namespace {

// How many values a decode found before it gave up, or -1 when it did not.
template <class Decode>
long shortCount(Decode decode, const std::string& bytes) {
  try {
    decode(bytes);
  } catch (const ShortFile& shortFile) {
    return static_cast<long>(shortFile.found);
  }
  // It cannot be 0, because that is the count an empty file gives.
  return -1;
}

// The operator's values are given without filling, so the encoder has to add it; squareCount,
// sheetCall and countries already carry their blanks.
LogSummary rossiSummary() {
  return {.stationKind = "PORTABLE",
          .otherOperators = "I2XYZ I2QQQ",
          .equipment = "FT-736R",
          .watts = "500",
          .aerial = "4X17EL",
          .stationLocation = "MONTE GENEROSO",
          .stationProvince = "CO",
          .squareCount = " 23",
          .opName = "MARIO ROSSI",
          .sheetCall = "I2ABC     ",
          .opStreet = "GARIBALDI 12",
          .opCity = "20100 MILANO",
          .opProvince = "MI",
          .countries = "   7"};
}

// Serves both as the expected encoding and as a complete file to decode. The name fills 24 places,
// the street 16, and the city and station location 20 each.
const char* const rossiSummaryBytes =
    "PORTABLE\r\nI2XYZ I2QQQ\r\nFT-736R    \r\n500\r\n4X17EL  \r\nMONTE GENEROSO      \r\n"
    "CO\r\n 23\r\nMARIO ROSSI             \r\nI2ABC     \r\nGARIBALDI 12    \r\n"
    "20100 MILANO        \r\nMI\r\n   7\r\n";

TEST(ContestTotalsFile, NineLinesInTheirOrderAndBackWithoutBlanks) {
  const ContestTotals totals{"2026", "06",  "12",         "I2ABC ", "JN45AB",
                             " 456", " 45", "OE5XYZ    ", " 850"};
  const std::string bytes = encodeContestTotals(totals);
  EXPECT_EQ(bytes, "2026\r\n06\r\n12\r\nI2ABC \r\nJN45AB\r\n 456\r\n 45\r\nOE5XYZ    \r\n 850\r\n");
  const ContestTotals back = decodeContestTotals(bytes);
  EXPECT_EQ(back.year, "2026");
  EXPECT_EQ(back.day, "12");
  EXPECT_EQ(back.ownCall, "I2ABC");
  EXPECT_EQ(back.qsoCountText, "45");
  EXPECT_EQ(back.bestCallText, "OE5XYZ");
  EXPECT_EQ(back.qrbBestText, "850");
}

TEST(ContestTotalsFile, ReadByItemsLikeEveryFileTheProgramWritesWithItems) {
  // The third case has three items on its first line and one on each of the next four, so 7 are
  // found before the text runs out; nine are needed.
  const std::pair<const char*, long> cases[] = {
      {"", 0},
      {"2026\r\n06\r\n12\r\n", 3},
      {"2026,06,12\r\nI2ABC\r\nJN45AB\r\n 456\r\n 45\r\n", 7},
      {"2026\r\n06\r\n12\r\nI2ABC\r\nJN45AB\r\n 456\r\n 45\r\nOE5XYZ\r\n", 8},
      {"2026\r\n06\r\n12\r\nI2ABC\r\nJN45AB\r\n 456\r\n 45\r\nOE5XYZ\r\n 850\r\n", -1},
  };
  for (const auto& [bytes, found] : cases) {
    EXPECT_EQ(shortCount(decodeContestTotals, bytes), found) << bytes;
  }
}

TEST(LogSummaryFile, FourteenLinesWithTheOperatorValuesInTheirFormWidths) {
  EXPECT_EQ(encodeLogSummary(rossiSummary()), rossiSummaryBytes);
  LogSummary cut = rossiSummary();
  cut.opStreet = "VIA GIUSEPPE GARIBALDI";
  // The street keeps its first 16 characters, and the line ends on either side of it show that
  // nothing else is on that line.
  EXPECT_NE(encodeLogSummary(cut).find("\r\nVIA GIUSEPPE GAR\r\n"), std::string::npos);
}

TEST(LogSummaryFile, ReadOneValueALineSoAQuoteOrCommaStaysInItsLine) {
  struct Case {
    const char* nameLine;
    const char* name;
  };
  // An unquoted value ends at a comma and a quoted one at its closing quote; the rest of the line
  // is dropped, not passed on to the next field. Blanks before an opening quote are skipped, and
  // an empty line counts as an empty value.
  const Case cases[] = {
      {"MARIO ROSSI             ", "MARIO ROSSI"},
      {"\"Radio\" Club Nord", "Radio"},
      {"Rossi, Mario", "Rossi"},
      {"  \"Club, Nord\"  ", "Club, Nord"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string bytes = rossiSummaryBytes;
    // The 24 bytes are the filled name without its CR LF, so the file still has fourteen lines
    // whatever replaces them.
    bytes.replace(bytes.find("MARIO ROSSI             "), 24, c.nameLine);
    const LogSummary back = decodeLogSummary(bytes);
    EXPECT_EQ(back.opName, c.name) << c.nameLine;
    // The lines before and after keep their places.
    EXPECT_EQ(back.squareCount, "23") << c.nameLine;
    EXPECT_EQ(back.sheetCall, "I2ABC") << c.nameLine;
    EXPECT_EQ(back.opStreet, "GARIBALDI 12") << c.nameLine;
    EXPECT_EQ(back.countries, "7") << c.nameLine;
  }
}

TEST(LogSummaryFile, FewerThanFourteenLinesIsShort) {
  EXPECT_EQ(shortCount(decodeLogSummary, "FIXED   \r\n  ###\r\n"), 2);
  EXPECT_EQ(shortCount(decodeLogSummary, ""), 0);
  // Fourteen items on fewer lines are still too few lines.
  EXPECT_EQ(shortCount(decodeLogSummary, "A,B,C,D,E,F,G\r\nH,I,J,K,L,M,N\r\n"), 2);
  EXPECT_EQ(shortCount(decodeLogSummary, rossiSummaryBytes), -1);
}

TEST(OperatorFile, TenFieldsFilledToTheirWidthsAndBackWithoutBlanks) {
  OperatorData data{"Mario Rossi",
                    "Via Giuseppe Garibaldi",
                    "20100 Milano",
                    "MI",
                    "Monte Generoso",
                    "CO",
                    "FT-736R",
                    "",
                    "500",
                    "4X17EL"};
  const std::string bytes = encodeOperatorFile(data);
  EXPECT_EQ(bytes.size(), 136u);
  // These 44 bytes are two whole lines, 24 + 2 and 16 + 2, which is why decoding just this part
  // further down finds 2 values.
  EXPECT_EQ(bytes.substr(0, 44), "Mario Rossi             \r\nVia Giuseppe Gar\r\n");
  const OperatorData back = decodeOperatorFile(bytes);
  EXPECT_EQ(back.opName, "Mario Rossi");
  // What the width cut off on writing is gone for good when the file is read back.
  EXPECT_EQ(back.opStreet, "Via Giuseppe Gar");
  EXPECT_EQ(back.finalTx, "");
  EXPECT_EQ(back.aerial, "4X17EL");
  EXPECT_EQ(shortCount(decodeOperatorFile, bytes.substr(0, 44)), 2);
}

// A hand-edited line stays one value whatever it holds, so no later field
// shifts: a comma stays in its value, a quoted line ends at its quote, a
// line of blanks is an empty value.
TEST(OperatorFile, EachLineIsOneWholeValue) {
  const std::string bytes =
      crLfText({"Mario Rossi", "Via Roma, 5", "  20100 Milano  ", "MI", "\"Monte, Penice\" vetta",
                "PV", "", "GS-35B", "500", "4X17EL"});
  const OperatorData data = decodeOperatorFile(bytes);
  // The comma survives here, unlike in the log summary, where an unquoted value stops at it.
  EXPECT_EQ(data.opStreet, "Via Roma, 5");
  EXPECT_EQ(data.opCity, "20100 Milano");
  EXPECT_EQ(data.opProvince, "MI");
  EXPECT_EQ(data.stationLocation, "Monte, Penice");
  EXPECT_EQ(data.stationProvince, "PV");
  EXPECT_EQ(data.equipment, "");
  EXPECT_EQ(data.aerial, "4X17EL");
  // Ten values on fewer lines are still too few lines.
  EXPECT_EQ(shortCount(decodeOperatorFile, "A,B,C,D,E\r\nF,G,H,I,J\r\n"), 2);
}

}  // namespace
