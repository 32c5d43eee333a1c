#include "export/report_grid.hpp"

#include "locator/locator.hpp"

namespace {

constexpr int edgeSteps = 4;

BigSquare squareAt(int column, int row) {
  std::string name{static_cast<char>('A' + column / 10), static_cast<char>('A' + row / 10),
                   static_cast<char>('0' + column % 10), static_cast<char>('0' + row % 10)};
  GeoPoint southWest{column * 2.0 - 180, row - 90.0};
  return {name, southWest, {southWest.longitude + 1, southWest.latitude + 0.5}};
}

}  // namespace

std::optional<BigSquare> bigSquareNamed(const std::string& name) {
  if (name.size() < 4 || checkLocator(name + "AA") != 0) return std::nullopt;
  return squareAt((name[0] - 'A') * 10 + (name[2] - '0'), (name[1] - 'A') * 10 + (name[3] - '0'));
}

std::vector<GeoPoint> squareOutlinePoints(const BigSquare& square) {
  const GeoPoint& corner = square.southWest;
  std::vector<GeoPoint> points;
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + 2.0 * step / edgeSteps, corner.latitude});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + 2, corner.latitude + 1.0 * step / edgeSteps});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude + 2 - 2.0 * step / edgeSteps, corner.latitude + 1});
  }
  for (int step = 0; step < edgeSteps; ++step) {
    points.push_back({corner.longitude, corner.latitude + 1 - 1.0 * step / edgeSteps});
  }
  return points;
}

std::vector<BigSquare> squaresInView(const std::function<bool(GeoPoint)>& shows,
                                     std::size_t limit) {
  std::vector<BigSquare> squares;
  // Fields A to R: 180 rows of latitude by 180 columns of longitude.
  for (int row = 0; row < 180; ++row) {
    for (int column = 0; column < 180; ++column) {
      BigSquare square = squareAt(column, row);
      const GeoPoint& sw = square.southWest;
      if (shows(square.centre) || shows(sw) || shows({sw.longitude + 2, sw.latitude}) ||
          shows({sw.longitude, sw.latitude + 1}) || shows({sw.longitude + 2, sw.latitude + 1})) {
        squares.push_back(square);
        if (squares.size() > limit) return {};
      }
    }
  }
  return squares;
}
