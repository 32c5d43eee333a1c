// The radio's frequencies beside a log (.FRQ) in the electronic logs: ADIF's
// FREQ and SUBMODE, the SHF band they imply, the report's range; Cabrillo
// and EDI as without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "export/export_fixture.hpp"

namespace {

// Contacts 1-3 of the fixture: IK2AAA at 1400 in SSB, I4BBB/P at 1835 in
// CW, IW3CCC at 2358 in SSB.
const std::string frequencyLines =
    "001;1400;IK2AAA;144300000;USB\r\n"
    "002;1835;I4BBB/P;144050000;CW\r\n"
    "003;2358;IW3CCC;432200000;USB\r\n"  // the radio on another band
    "004;0012;I9ZZZ;144200000;USB\r\n";  // not contact 4's call

// The ADIF record of a contact, from its CALL field to its end.
std::string adifRecordOf(const std::string& adif, const std::string& call) {
  std::size_t start = adif.find("<CALL:" + std::to_string(call.size()) + ">" + call);
  return adif.substr(start, adif.find("<EOR>", start) - start);
}

TEST(RadioFrequencyExport, AdifCarriesTheFrequencyInTheBandAndTheSidebandUnderSsb) {
  TempDir dir;
  copyFixtureContest(dir);
  writeBytes(dir / "V30'06'8.FRQ", frequencyLines);
  ExportResult adif = exportWith({"adif", "V30'06'8", "-o", "-"});
  ASSERT_EQ(adif.status, 0) << adif.err;
  std::string first = adifRecordOf(adif.out, "IK2AAA");
  EXPECT_NE(first.find("<MODE:3>SSB <RST_SENT"), std::string::npos) << first;
  EXPECT_NE(first.find("<FREQ:5>144.3 <SUBMODE:3>USB "), std::string::npos) << first;
  std::string second = adifRecordOf(adif.out, "I4BBB/P");
  EXPECT_NE(second.find("<MODE:2>CW"), std::string::npos) << second;
  EXPECT_NE(second.find("<FREQ:6>144.05 "), std::string::npos) << second;
  EXPECT_EQ(second.find("SUBMODE"), std::string::npos) << second;
  // The third lies outside 2m; the fourth's line names another call.
  EXPECT_EQ(adifRecordOf(adif.out, "IW3CCC").find("FREQ"), std::string::npos);
  std::size_t freqs = 0;
  for (std::size_t at = adif.out.find("<FREQ:"); at != std::string::npos;
       at = adif.out.find("<FREQ:", at + 1))
    ++freqs;
  EXPECT_EQ(freqs, 2u);
  EXPECT_EQ(std::count(adif.out.begin(), adif.out.end(), '\n'), 4 + 6);
}

TEST(RadioFrequencyExport, CabrilloAndEdiAreTheSameWithOrWithoutFrequencies) {
  TempDir dir;
  copyFixtureContest(dir);
  std::string cabrillo = exportWith({"cabrillo", "V30'06'8", "-o", "-"}).out;
  std::string edi = exportWith({"edi", "V30'06'8", "-o", "-"}).out;
  writeBytes(dir / "V30'06'8.FRQ", frequencyLines);
  EXPECT_EQ(exportWith({"cabrillo", "V30'06'8", "-o", "-"}).out, cabrillo);
  EXPECT_EQ(exportWith({"edi", "V30'06'8", "-o", "-"}).out, edi);
}

TEST(RadioFrequencyExport, AnShfContestTakesTheOneBandItsFrequenciesLieIn) {
  struct Case {
    const char* lines;
    const char* band;  // the ADIF band, or none when --band is still needed
  } cases[] = {
      {"001;1400;IK2AAA;10368100000;USB\r\n002;1835;I4BBB/P;10368200000;CW\r\n", "3cm"},
      {"001;1400;IK2AAA;5760100000;USB\r\n", "6cm"},
      {"001;1400;IK2AAA;10368100000;USB\r\n002;1835;I4BBB/P;5760100000;CW\r\n", nullptr},
      {"001;1400;IK2AAA;10368100000;USB", nullptr},  // not whole
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    TempDir dir;
    for (const char* name : {"", ".DA1"}) {
      std::filesystem::copy_file(exportFixtures / "contest" / ("V30'06'8" + std::string(name)),
                                 dir / ("S30'06'8" + std::string(name)));
    }
    writeBytes(dir / "S30'06'8.FRQ", c.lines);
    ExportResult adif = exportWith({"adif", "S30'06'8", "-o", "-"});
    if (c.band == nullptr) {
      EXPECT_EQ(adif.status, 2);
      EXPECT_NE(adif.err.find("--band"), std::string::npos) << adif.err;
      continue;
    }
    ASSERT_EQ(adif.status, 0) << adif.err;
    EXPECT_NE(adif.out.find("<BAND:" + std::to_string(std::string(c.band).size()) + ">" + c.band),
              std::string::npos);
  }
}

TEST(RadioFrequencyExport, TheReportShowsTheRangeOfFrequenciesUsed) {
  TempDir dir;
  copyFixtureContest(dir);
  const std::string row = "<tr><th>Frequenze</th><td class=\"numero\">";
  ExportResult without = exportWith({"report", "V30'06'8", "-o", "-"});
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(without.out.find(row), std::string::npos);
  writeBytes(dir / "V30'06'8.FRQ", frequencyLines);
  ExportResult with = exportWith({"report", "V30'06'8", "-o", "-"});
  ASSERT_EQ(with.status, 0) << with.err;
  EXPECT_NE(with.out.find(row + "144.050 - 432.200 MHz</td></tr>"), std::string::npos);
}

}  // namespace
