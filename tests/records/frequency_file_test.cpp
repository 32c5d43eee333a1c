// The companion file of the radio's frequencies: its line, and which lines
// stand against the log they belong to.
#include "records/frequency_file.hpp"

#include <gtest/gtest.h>

#include "records/band_ranges.hpp"

namespace {

QsoRecord record(const char* time, const char* call) {
  return QsoRecord{time, call, "590001", "590000", "JN63GM", "  161"};
}

const std::vector<QsoRecord> log3 = {record("0930", "I4XYZ     "), record("0931", "IK2AAA    "),
                                     record("0935", "9A1A      ")};

TEST(FrequencyFile, ALineIsNumberTimeCallHertzAndModeEndedByCrLf) {
  EXPECT_EQ(formatFrequencyLine({1, "0930", "I4XYZ     ", 432200000, "USB"}),
            "001;0930;I4XYZ;432200000;USB\r\n");
  EXPECT_EQ(formatFrequencyLine({600, "2359", "OE5XYZ/P", 10368100000, ""}),
            "600;2359;OE5XYZ/P;10368100000;\r\n");
  EXPECT_EQ(frequencyFileName("C:U05'06'8"), "C:U05'06'8.FRQ");
}

TEST(FrequencyFile, TheLastWholeMatchingLineOfANumberWinsAndOtherLinesAreIgnored) {
  const std::string file =
      "001;0930;I4XYZ;432200000;USB\r\n"
      "002;0931;IK2AAA;432100000;CW\r\n"
      "002;0931;IK2AAA;432150000;CW\r\n"  // the same contact read again: this one wins
      "003;0935;9A1B;432300000;USB\r\n"   // the call is not the record's
      "003;0936;9A1A;432300000;USB\r\n"   // nor the time
      "004;0940;DL1ZZ;432400000;USB\r\n"  // past the log's last record
      "001;0930;I4XYZ;4322x0000;USB\r\n"  // damaged hertz
      "1;0930;I4XYZ;432000000;USB\r\n"    // a number not of three digits
      "001;930;I4XYZ;432000000;USB\r\n"   // a time not of four
      "001;0930;I4XYZ;0;USB\r\n"          // no frequency
      "001;0930;I4XYZ;432000000\r\n"      // a field missing
      "001;0930;I4XYZ;432000000;USB;X\r\n"
      "001;0930;I4XYZ;432000000;U B\r\n"
      "\r\n"
      "garbage\r\n"
      "003;0935;9A1A;432350000;FM\r\n"
      "001;0930;I4XYZ;432999000;USB";  // not whole: a crash cut it
  auto lines = frequenciesOfLog(file, log3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines.at(1), (FrequencyLine{1, "0930", "I4XYZ", 432200000, "USB"}));
  EXPECT_EQ(lines.at(2).hertz, 432150000);
  EXPECT_EQ(lines.at(3), (FrequencyLine{3, "0935", "9A1A", 432350000, "FM"}));
}

TEST(FrequencyFile, NoFileOrNoLogMeansNoFrequencies) {
  EXPECT_TRUE(frequenciesOfLog("", log3).empty());
  EXPECT_TRUE(frequenciesOfLog("001;0930;I4XYZ;432200000;USB\r\n", {}).empty());
  EXPECT_TRUE(frequenciesOfLog(std::string(100, '\0'), log3).empty());
}

struct BandCase {
  char letter;
  double megahertz;
  bool inBand;
};

TEST(BandRanges, EachRangeLetterTakesItsBandsEdgesIncluded) {
  const BandCase cases[] = {
      {'V', 50, true},     {'V', 54, true},      {'V', 54.01, false},  {'V', 70.2, true},
      {'V', 70.6, false},  {'V', 144.3, true},   {'V', 145, true},     {'V', 146.01, false},
      {'V', 432.2, false}, {'U', 145, false},    {'U', 430, true},     {'U', 432.2, true},
      {'U', 440.1, false}, {'U', 1296.2, true},  {'U', 2320.2, true},  {'U', 2451, false},
      {'U', 3400, false},  {'S', 2320, false},   {'S', 3400.1, true},  {'S', 5760.1, true},
      {'S', 5900, false},  {'S', 10368.1, true}, {'S', 24048.1, true}, {'S', 24250.1, false},
      {'S', 46999, false}, {'S', 47088.1, true}, {'S', 122250, true},  {'X', 145, false},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + " " + std::to_string(c.megahertz));
    EXPECT_EQ(inContestBands(c.letter, c.megahertz * 1e6), c.inBand);
  }
}

}  // namespace
