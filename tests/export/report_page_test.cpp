#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "export/export_fixture.hpp"
#include "export/report_document.hpp"
#include "locator/beam_heading.hpp"
#include "locator/handbook_distance.hpp"

namespace {

std::string exported(const std::vector<std::string>& arguments) {
  ExportResult result = exportWith(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  return result.out;
}

std::string any(const std::string& element) { return "//*[local-name()='" + element + "']"; }

double number(const std::map<std::string, std::string>& element, const std::string& name) {
  return std::stod(element.at(name));
}

std::string tableValue(const ReportDocument& page, const std::string& label) {
  return page.text(any("tr") + "[*[local-name()='th']='" + label + "']/*[local-name()='td']");
}

// The fixture contest from JN45AB: six contacts, one a kept duplicate, in
// five big squares, from 14:00 on 30 June to 02:05 on 1 July.
struct Contact {
  const char* call;
  const char* locator;
};
const Contact fixtureStations[] = {
    {"IK2AAA", "JN45FO"}, {"I4BBB/P", "JN54QL"}, {"IW3CCC", "JN55AB"},
    {"9A1DDD", "JN75AB"}, {"OE5EEE", "JN78CD"},
};

}  // namespace

// Each station is one dot where the projection puts it: its distance from the
// middle is the great-circle distance at the map's scale, its direction the
// beam heading.
TEST(ReportPage, EveryStationIsADotAtItsDistanceAndHeading) {
  TempDir dir;
  copyFixtureContest(dir);
  ReportDocument page(exported({"report", "V30'06'8", "-o", "-"}));
  ASSERT_TRUE(page.parsed());
  auto map = page.elements(any("svg") + "[@id='mappa']");
  ASSERT_EQ(map.size(), 1u);
  double scale = number(map[0], "data-scale");
  auto dots = page.elements(any("circle") + "[@class='station']");
  ASSERT_EQ(dots.size(), std::size(fixtureStations));
  for (const Contact& station : fixtureStations) {
    auto dot = page.elements(any("circle") + "[@class='station'][@data-call='" + station.call +
                             "'][@data-locator='" + station.locator + "']");
    ASSERT_EQ(dot.size(), 1u) << station.call;
    double east = number(dot[0], "cx") - 300, north = 300 - number(dot[0], "cy");
    EXPECT_NEAR(std::hypot(east, north) / scale, handbookDistance("JN45AB", station.locator), 1)
        << station.call;
    double degrees = std::atan2(east, north) * 180 / std::numbers::pi;
    EXPECT_NEAR(std::remainder(degrees - *beamHeading("JN45AB", station.locator), 360), 0, 1)
        << station.call;
  }
  // The best contact by the stored QRB, as on the printed log.
  auto best = page.elements(any("g") + "[@class='best']");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0]["data-call"], "9A1DDD");
  EXPECT_NE(best[0]["text"].find("9A1DDD 412 km"), std::string::npos) << best[0]["text"];
  std::vector<std::string> rings;
  for (auto& ring : page.elements(any("circle") + "[@class='ring']"))
    rings.push_back(ring["data-km"]);
  EXPECT_EQ(rings, (std::vector<std::string>{"100.0", "200.0", "500.0"}));
}

// Worked squares are shaded by their number of contacts (the duplicate
// counts, as on paper); the others are drawn empty with their names.
TEST(ReportPage, EveryWorkedSquareIsShadedByItsContacts) {
  TempDir dir;
  copyFixtureContest(dir);
  ReportDocument page(exported({"report", "V30'06'8", "-o", "-"}));
  const std::map<std::string, std::string> worked = {
      {"JN45", "2"}, {"JN54", "1"}, {"JN55", "1"}, {"JN75", "1"}, {"JN78", "1"}};
  auto shaded = page.elements(any("path") + "[@class='square worked']");
  ASSERT_EQ(shaded.size(), worked.size());
  std::map<std::string, std::string> fills;
  for (auto& square : shaded) {
    EXPECT_EQ(square["data-contacts"], worked.at(square["data-square"]));
    EXPECT_NE(square["fill"], "none");
    fills[square["data-contacts"]] = square["fill"];
  }
  EXPECT_NE(fills["1"], fills["2"]);
  for (auto& square : page.elements(any("path") + "[@class='square']")) {
    EXPECT_EQ(square["fill"], "none") << square["data-square"];
    EXPECT_EQ(worked.count(square["data-square"]), 0u) << square["data-square"];
  }
  std::set<std::string> names;
  for (auto& name : page.elements(any("text") + "[@class='square-name']"))
    names.insert(name["text"]);
  for (const char* square : {"JN45", "JN44", "JN35", "JN78", "JN65"}) {
    EXPECT_EQ(names.count(square), 1u) << square;
  }
}

// One bar for every UTC hour from the first contact's to the last's, across
// midnight; together they hold every contact, and each is as tall as its
// count.
TEST(ReportPage, HourBarsCoverTheContestAndSumToTheContacts) {
  TempDir dir;
  copyFixtureContest(dir);
  ReportDocument page(exported({"report", "V30'06'8", "-o", "-"}));
  auto bars = page.elements(any("rect") + "[@class='hour-bar']");
  ASSERT_EQ(bars.size(), 13u);
  EXPECT_EQ(bars.front()["data-day"] + " " + bars.front()["data-hour"], "20080630 14");
  EXPECT_EQ(bars[9]["data-day"] + " " + bars[9]["data-hour"], "20080630 23");
  EXPECT_EQ(bars[10]["data-day"] + " " + bars[10]["data-hour"], "20080701 00");
  EXPECT_EQ(bars.back()["data-day"] + " " + bars.back()["data-hour"], "20080701 02");
  long sum = 0;
  double unit = number(bars.front(), "height");
  for (auto& bar : bars) {
    long count = std::stol(bar["data-count"]);
    sum += count;
    EXPECT_NEAR(number(bar, "height"), unit * count, 0.2) << bar["data-hour"];
  }
  EXPECT_EQ(sum, 6);
  long counted = 0;
  for (auto& bar : page.elements(any("rect") + "[@class='distance-bar']")) {
    counted += std::stol(bar["data-count"]);
  }
  EXPECT_EQ(counted, 5);  // the duplicate has no distance
}

// The table agrees with the printed log, and the claimed score is the EDI
// file's CToSc under either points rule.
TEST(ReportPage, SummaryTableAndTheClaimedScoreOfTheEdiFile) {
  TempDir dir;
  copyFixtureContest(dir);
  for (const char* rule : {"iaru", "qrb"}) {
    ReportDocument page(exported({"report", "V30'06'8", "-o", "-", "--points", rule}));
    std::string edi = exported({"edi", "V30'06'8", "-o", "-", "--points", rule});
    std::size_t at = edi.find("CToSc=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(tableValue(page, "Punteggio dichiarato"),
              edi.substr(at + 6, edi.find('\r', at) - at - 6))
        << rule;
    EXPECT_EQ(tableValue(page, "QSO nel log"), "6");
    EXPECT_EQ(tableValue(page, "QSO doppi"), "1");
    EXPECT_EQ(tableValue(page, "Quadrati lavorati"), "5");
    EXPECT_EQ(tableValue(page, "Distanza totale"), "1360 km");
    EXPECT_EQ(tableValue(page, "Distanza media"), "272 km");
    EXPECT_EQ(tableValue(page, "Miglior QSO"), "9A1DDD JN75AB, 412 km (01/07 01:30 UTC)");
  }
}

// Nothing to fetch or run: no script, no link, no picture from elsewhere.
TEST(ReportPage, StandsOnItsOwnAndIsWrittenBesideTheLog) {
  TempDir dir;
  copyFixtureContest(dir);
  exported({"report", "v30'06'8"});
  EXPECT_EQ(fileNames(dir.path()), (std::vector<std::string>{"V30'06'8", "V30'06'8.DA1",
                                                             "V30'06'8.DA2", "V30'06'8.HTML"}));
  std::string text = fileText(dir / "V30'06'8.HTML");
  ReportDocument page(text);
  EXPECT_TRUE(page.elements(any("script")).empty());
  EXPECT_TRUE(page.elements(any("link") + " | " + any("img") + " | " + any("iframe")).empty());
  EXPECT_TRUE(page.elements("//@*[local-name()='href' or local-name()='src']").empty());
  EXPECT_EQ(text.find("url(http"), std::string::npos);
  EXPECT_EQ(page.text(any("html") + "/@lang"), "it");
  EXPECT_EQ(page.text(any("h2")),
            "Mappa dei collegamenti (proiezione azimutale equidistante "
            "centrata su JN45AB)");
}
