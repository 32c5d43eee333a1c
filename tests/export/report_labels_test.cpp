// The map's labels on a crowded contest: every label keeps clear of the
// others, of the dots and of the map's border; a call that finds no free
// place is left out while its dot stays.
#include <gtest/gtest.h>

#include <sstream>

#include "export/export_fixture.hpp"
#include "export/report_document.hpp"
#include "records/contest_totals_file.hpp"
#include "records/qso_record.hpp"

namespace {

struct Box {
  double left, top, width, height;
  // Boxes written with one decimal may touch by a rounding.
  bool overlaps(const Box& other) const {
    constexpr double rounding = 0.2;
    return left + rounding < other.left + other.width && other.left + rounding < left + width &&
           top + rounding < other.top + other.height && other.top + rounding < top + height;
  }
};

Box boxOf(const std::string& dataBox) {
  std::istringstream numbers(dataBox);
  Box box{};
  numbers >> box.left >> box.top >> box.width >> box.height;
  return box;
}

std::string any(const std::string& element) { return "//*[local-name()='" + element + "']"; }

// 150 stations in a few big squares around the own one, each a different
// sub-square, and one far away with the largest QRB.
void storeCrowdedContest(const TempDir& dir) {
  std::string log;
  int serial = 0;
  for (const char* square : {"JN45", "JN55", "JN44", "JN54", "JN46"}) {
    for (int at = 0; at < 30; ++at) {
      ++serial;
      std::string call = "I" + std::to_string(serial % 10) + std::string(1, 'A' + at % 26) +
                         std::string(1, 'A' + serial / 26 % 26) + std::string(1, 'A' + serial % 26);
      std::string locator = std::string(square) + static_cast<char>('A' + (at * 7) % 24) +
                            static_cast<char>('A' + (at * 5 + serial) % 24);
      std::string report = std::to_string(590000 + serial);
      log += formatQsoRecord({"1200", call, report, "590001", locator, "100"});
    }
  }
  log += formatQsoRecord({"1300", "OE5EEE", "590151", "590001", "JN78CD", "583"});
  writeBytes(dir / "V30'06'8", log);
  writeBytes(dir / "V30'06'8.DA1", encodeContestTotals({"2008", "06", "30", "I1XYZ", "JN45AB",
                                                        " 15583", " 151", "OE5EEE", " 583"}));
}

}  // namespace

TEST(ReportLabels, ACrowdedMapHasNoLabelOverAnotherOrADot) {
  TempDir dir;
  storeCrowdedContest(dir);
  ExportResult run = exportWith({"report", "V30'06'8", "-o", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  ReportDocument page(svgElement(run.out, "mappa"));
  ASSERT_TRUE(page.parsed());
  std::vector<std::map<std::string, std::string>> labels =
      page.elements(any("text") + "[@data-box]");
  std::vector<std::map<std::string, std::string>> dots =
      page.elements(any("circle") + "[@class='station']");
  ASSERT_EQ(dots.size(), 151u);
  std::vector<Box> boxes;
  for (auto& label : labels) {
    Box box = boxOf(label["data-box"]);
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.left + box.width <= 600 &&
                box.top + box.height <= 600)
        << label["text"] << " " << label["data-box"];
    for (const Box& other : boxes) EXPECT_FALSE(box.overlaps(other)) << label["text"];
    for (auto& dot : dots) {
      double x = std::stod(dot["cx"]), y = std::stod(dot["cy"]), r = std::stod(dot["r"]);
      EXPECT_FALSE(box.overlaps({x - r, y - r, 2 * r, 2 * r}))
          << label["text"] << " over the dot of " << dot["data-call"];
    }
    boxes.push_back(box);
  }
  // The best contact's label is there; of the crowd, some calls found a
  // place beside their own dot and some were left out.
  EXPECT_EQ(page.elements(any("text") + "[@class='best-label']").size(), 1u);
  auto calls = page.elements(any("text") + "[@class='station-call']");
  EXPECT_GT(calls.size(), 10u);
  EXPECT_LT(calls.size(), 150u);
  for (auto& call : calls) {
    auto dot =
        page.elements(any("circle") + "[@class='station'][@data-call='" + call["text"] + "']");
    ASSERT_EQ(dot.size(), 1u) << call["text"];
    Box box = boxOf(call["data-box"]);
    double x = std::stod(dot[0]["cx"]), y = std::stod(dot[0]["cy"]);
    EXPECT_TRUE(box.overlaps({x - 12, y - 12, 24, 24})) << call["text"] << " far from its dot";
  }
}
