#include <gtest/gtest.h>

#include <cmath>

#include "export/export_fixture.hpp"
#include "export/report_document.hpp"
#include "locator/handbook_distance.hpp"
#include "platform/cp437.hpp"
#include "support/stored_bytes.hpp"

namespace {

ExportResult report(const std::vector<std::string>& options = {}) {
  std::vector<std::string> arguments = {"report", "V30'06'8", "-o", "-"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return exportWith(arguments);
}

std::string any(const std::string& element) { return "//*[local-name()='" + element + "']"; }

// One stored field of one record replaced in the fixture's log.
void storeField(const TempDir& dir, int record, std::size_t offset, const std::string& bytes) {
  std::string log = fileText(dir / "V30'06'8");
  log.replace(static_cast<std::size_t>(record) * 37 + offset, bytes.size(), bytes);
  writeBytes(dir / "V30'06'8", log);
}
constexpr std::size_t callField = 4, locatorField = 26;

}  // namespace

// A contest without contacts still makes a whole page: an empty map, empty
// charts that say so, and zeros in the table.
TEST(ReportEdges, AContestWithoutContacts) {
  TempDir dir;
  copyFixtureContest(dir);
  writeBytes(dir / "V30'06'8", "");
  ExportResult run = report();
  ASSERT_EQ(run.status, 0) << run.err;
  ReportDocument page(run.out);
  ASSERT_TRUE(page.parsed());
  EXPECT_TRUE(page.elements(any("circle") + "[@class='station']").empty());
  EXPECT_TRUE(page.elements(any("rect") + "[@class='hour-bar']").empty());
  EXPECT_TRUE(page.elements(any("path") + "[@class='square worked']").empty());
  EXPECT_FALSE(page.elements(any("path") + "[@class='square']").empty());
  EXPECT_EQ(page.elements(any("text") + "[.='Nessun QSO']").size(), 2u);
  EXPECT_EQ(page.text(any("td") + "[../*[local-name()='th']='Miglior QSO']"), "nessuno");
  EXPECT_EQ(page.text(any("td") + "[../*[local-name()='th']='Punteggio dichiarato']"), "0");
}

// The map needs the own locator: without a valid one the report is refused
// under either points rule, and nothing is written.
TEST(ReportEdges, AnInvalidOwnLocatorIsRefused) {
  for (const char* rule : {"iaru", "qrb"}) {
    TempDir dir;
    copyFixtureContest(dir);
    writeBytes(dir / "V30'06'8.DA1",
               totalsBytes({"2008", "06", "30", "I1XYZ", "ZZ99ZZ", 1360, 6, "9A1DDD", 412}));
    ExportResult run = exportWith({"report", "V30'06'8", "--points", rule});
    EXPECT_EQ(run.status, 1) << rule;
    EXPECT_NE(run.err.find("ZZ99ZZ"), std::string::npos) << run.err;
    EXPECT_EQ(fileNames(dir.path()).size(), 3u) << rule;
  }
}

// A stored call with the characters markup gives meaning to, and one outside
// ASCII: the page stays well-formed and shows the call as stored.
TEST(ReportEdges, CallsWithMarkupCharactersStayText) {
  TempDir dir;
  copyFixtureContest(dir);
  storeField(dir, 1, callField, "I4<&\"'>");
  storeField(dir, 2, callField, cp437("IW3CÇC"));
  ExportResult run = report();
  ASSERT_EQ(run.status, 0) << run.err;
  ReportDocument page(run.out);
  ASSERT_TRUE(page.parsed());
  for (const char* call : {"I4<&\"'>", "IW3CÇC"}) {
    auto dots = page.elements(any("circle") + "[@class='station']");
    EXPECT_EQ(std::count_if(dots.begin(), dots.end(),
                            [&](auto& dot) { return dot["data-call"] == call; }),
              1)
        << call;
  }
}

// A station far beyond the rings: the map grows to hold it, its dot is at
// its distance, and the rings still drawn are the ones the map can show.
TEST(ReportEdges, AStationAcrossTheOcean) {
  TempDir dir;
  copyFixtureContest(dir);
  storeField(dir, 4, locatorField, "FN20XR");
  ExportResult run = report({"--points", "iaru"});
  ASSERT_EQ(run.status, 0) << run.err;
  ReportDocument page(run.out);
  double scale = std::stod(page.elements(any("svg") + "[@id='mappa']").at(0)["data-scale"]);
  auto dot = page.elements(any("circle") + "[@data-locator='FN20XR']");
  ASSERT_EQ(dot.size(), 1u);
  double east = std::stod(dot[0]["cx"]) - 300, north = 300 - std::stod(dot[0]["cy"]);
  EXPECT_NEAR(std::hypot(east, north) / scale, handbookDistance("JN45AB", "FN20XR"), 25);
  EXPECT_LT(std::hypot(east, north), 300);
  std::vector<std::string> rings;
  for (auto& ring : page.elements(any("circle") + "[@class='ring']"))
    rings.push_back(ring["data-km"]);
  EXPECT_EQ(rings, (std::vector<std::string>{"500.0", "1000.0"}));
  EXPECT_EQ(page.elements(any("path") + "[@class='square worked'][@data-square='FN20']").size(),
            1u);
  // Big squares would be too small to read at this scale: the fields stand
  // for them, the worked squares still shaded over them.
  EXPECT_TRUE(page.elements(any("path") + "[@class='square']").empty());
  EXPECT_EQ(page.elements(any("path") + "[@class='field'][@data-field='FN']").size(), 1u);
  EXPECT_EQ(page.elements(any("path") + "[@class='field'][@data-field='JN']").size(), 1u);
}
