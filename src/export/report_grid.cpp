/*
 * Finds the cells of the locator grid that a map shows, and gives their outlines. cellsInView
 * walks a square grid of cells, drops the distant ones with ReachFilter's cheap test and asks the
 * caller's function about the rest. gridInView tries the big squares first and turns to the fields
 * when that gives nothing. Columns count eastwards from longitude -180 and rows northwards from
 * latitude -90, and squareAt and fieldAt turn these indexes into names and degrees.
 */
#include "export/report_grid.hpp"

#include <cmath>
#include <numbers>

#include "locator/locator.hpp"

namespace {

constexpr int edgeSteps = 4;
constexpr double radians = std::numbers::pi / 180;

// Column 94 and row 135 give JN45: 94 splits into 9 (J) and 4, 135 into 13 (N) and 5, and the
// corner is 94 * 2 - 180 = 8 east, 135 - 90 = 45 north. Both indexes must lie in 0 to 179.
GridCell squareAt(int column, int row) {
  std::string name{static_cast<char>('A' + column / 10), static_cast<char>('A' + row / 10),
                   static_cast<char>('0' + column % 10), static_cast<char>('0' + row % 10)};
  GeoPoint southWest{column * 2.0 - 180, row - 90.0};
  return {name, southWest, {southWest.longitude + 1, southWest.latitude + 0.5}, 2, 1};
}

GridCell fieldAt(int column, int row) {
  std::string name{static_cast<char>('A' + column), static_cast<char>('A' + row)};
  GeoPoint southWest{column * 20.0 - 180, row * 10.0 - 90};
  return {name, southWest, {southWest.longitude + 10, southWest.latitude + 5}, 20, 10};
}

bool inView(const GridCell& cell, const std::function<bool(GeoPoint)>& shows) {
  const GeoPoint& sw = cell.southWest;
  return shows(cell.centre) || shows(sw) || shows({sw.longitude + cell.width, sw.latitude}) ||
         shows({sw.longitude, sw.latitude + cell.height}) ||
         shows({sw.longitude + cell.width, sw.latitude + cell.height});
}

// Whether a cell may hold a point within reach: its centre is no farther
// from the map's centre than the reach and the way along its meridian and
// its parallel to its farthest corner. With the sines and cosines of each
// row's and column's centre worked out once, a cell costs no trigonometry.
class ReachFilter {
 public:
  ReachFilter(const MapReach& reach, int count, GridCell (*cellAt)(int, int)) {
    const GridCell first = cellAt(0, 0);
    double margin = (first.width + first.height) / 2 * radians;
    double angle = reach.kilometres / mapEarthRadiusKilometres + margin + 1e-9;
    // Past pi the cosine rises again and the test in mayShow would drop cells within reach, so
    // such a reach lets every cell through.
    everywhere_ = angle >= std::numbers::pi;
    farthestCosine_ = std::cos(angle);
    double centreLatitude = reach.centre.latitude * radians;
    for (int i = 0; i < count; ++i) {
      double latitude = cellAt(0, i).centre.latitude * radians;
      rowSine_.push_back(std::sin(centreLatitude) * std::sin(latitude));
      rowCosine_.push_back(std::cos(centreLatitude) * std::cos(latitude));
      columnCosine_.push_back(
          std::cos((cellAt(i, 0).centre.longitude - reach.centre.longitude) * radians));
    }
  }
  bool mayShow(int column, int row) const {
    // The sum is the cosine of the angle between the two centres, by the spherical law of cosines.
    // It falls as the angle grows, so a larger value means a nearer cell.
    return everywhere_ ||
           rowSine_[row] + rowCosine_[row] * columnCosine_[column] >= farthestCosine_;
  }

 private:
  bool everywhere_ = false;
  double farthestCosine_ = -1;
  std::vector<double> rowSine_, rowCosine_, columnCosine_;
};

// The cells of a grid of columns by rows where `shows` says; none past the
// limit.
std::vector<GridCell> cellsInView(const std::function<bool(GeoPoint)>& shows, const MapReach& reach,
                                  int count, GridCell (*cellAt)(int, int), std::size_t limit) {
  const ReachFilter filter(reach, count, cellAt);
  std::vector<GridCell> cells;
  for (int row = 0; row < count; ++row) {
    for (int column = 0; column < count; ++column) {
      if (!filter.mayShow(column, row)) continue;
      GridCell cell = cellAt(column, row);
      if (!inView(cell, shows)) continue;
      cells.push_back(cell);
      // An empty result therefore means too many cells as well as none in view, and gridInView
      // treats both alike.
      if (cells.size() > limit) return {};
    }
  }
  return cells;
}

}  // namespace

std::optional<GridCell> bigSquareNamed(const std::string& name) {
  // The added AA makes a six-character locator for checkLocator to judge; the indexes below then
  // undo the naming in squareAt.
  if (name.size() < 4 || checkLocator(name + "AA") != LocatorCheck::valid) return std::nullopt;
  return squareAt((name[0] - 'A') * 10 + (name[2] - '0'), (name[1] - 'A') * 10 + (name[3] - '0'));
}

std::vector<GeoPoint> cellOutlinePoints(const GridCell& cell) {
  const GeoPoint& corner = cell.southWest;
  const double w = cell.width, h = cell.height;
  std::vector<GeoPoint> points;
  // Each edge leaves out its end, which is the next edge's start, so the 16 points go once round
  // from the south-west corner, eastwards first, and the caller closes the path.
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + w * step / edgeSteps, corner.latitude});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + w, corner.latitude + h * step / edgeSteps});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + w - w * step / edgeSteps, corner.latitude + h});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude, corner.latitude + h - h * step / edgeSteps});
  }
  return points;
}

std::vector<GridCell> gridInView(const std::function<bool(GeoPoint)>& shows, const MapReach& reach,
                                 std::size_t limit) {
  // Fields A to R: 180 columns of big squares by 180 rows, or 18 by 18.
  std::vector<GridCell> squares = cellsInView(shows, reach, 180, squareAt, limit);
  // There are 18 * 18 = 324 fields in all, so this limit can't be exceeded.
  return squares.empty() ? cellsInView(shows, reach, 18, fieldAt, 18 * 18) : squares;
}
