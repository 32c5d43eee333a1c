// The report's fast paths against the slow ways they replace: the same
// numbers as printf, the same grid cells as asking about every cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "export/report_grid.hpp"
#include "export/report_text.hpp"

namespace {

std::string printfNumber(double value) {
  char text[400];
  double rounded = std::round(value * 10) / 10;
  std::snprintf(text, sizeof text, "%.1f", rounded == 0 ? 0.0 : rounded);
  return text;
}

std::vector<std::string> names(const std::vector<GridCell>& cells) {
  std::vector<std::string> list;
  for (const GridCell& cell : cells) list.push_back(cell.name);
  return list;
}

}  // namespace

TEST(ReportShortcuts, NumbersReadAsPrintfWritesThem) {
  for (double value : {0.0,    -0.0,    0.04,  -0.04,    0.05,      -0.05,       0.95,
                       -0.95,  9.96,    12.25, -123.96,  380.0,     1234567.85,  -98765.449,
                       4.5e14, -7.3e15, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    EXPECT_EQ(svgNumber(value), printfNumber(value)) << value;
    std::string text = "x=";
    appendSvgNumber(text, value);
    EXPECT_EQ(text, "x=" + printfNumber(value)) << value;
  }
}

// A map of the given half-width in kilometres around the centre: the reach is
// its corner's distance, and the cells found are those found when every cell
// of the globe is asked.
TEST(ReportShortcuts, TheReachLeavesOutNoCellOfTheMap) {
  const struct {
    GeoPoint centre;
    double halfWidth;
  } maps[] = {
      {{13.0, 45.5}, 150}, {{13.0, 45.5}, 1200},   {{179.5, 10.25}, 800}, {{-179.0, -60.0}, 2500},
      {{2.0, 89.75}, 900}, {{-70.0, -89.5}, 3000}, {{100.0, 0.0}, 9000},  {{13.0, 45.5}, 19000},
  };
  for (const auto& map : maps) {
    AzimuthalProjection projection(map.centre);
    auto shows = [&](GeoPoint point) {
      MapPoint p = projection.at(point);
      return std::abs(p.east) <= map.halfWidth && std::abs(p.north) <= map.halfWidth;
    };
    MapReach reach{map.centre, std::sqrt(2.0) * map.halfWidth};
    MapReach everywhere{map.centre, 1e9};
    std::vector<std::string> found = names(gridInView(shows, reach));
    EXPECT_EQ(found, names(gridInView(shows, everywhere)))
        << map.centre.longitude << " " << map.centre.latitude << " " << map.halfWidth;
    EXPECT_FALSE(found.empty());
  }
}
