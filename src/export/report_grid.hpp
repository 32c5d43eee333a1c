#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "locator/azimuthal_projection.hpp"

// A cell of the locator grid: a big square (JN45, 2 degrees of longitude by
// 1 of latitude) or, where those would be too small to read, a field (JN,
// 20 by 10).
struct GridCell {
  std::string name;
  GeoPoint southWest;
  GeoPoint centre;
  double width = 2;  // degrees of longitude
  double height = 1;
};

// The big square of the first four characters of a locator; none when they
// are no big square.
std::optional<GridCell> bigSquareNamed(const std::string& name);

// The outline, with points along each edge so that it bends with the map.
std::vector<GeoPoint> cellOutlinePoints(const GridCell& cell);

// How far from its centre a map shows anything, in kilometres on the sphere
// of the projection: cells wholly farther away are not asked about.
struct MapReach {
  GeoPoint centre;
  double kilometres = 0;
};

// Every big square of the globe with its centre or a corner where `shows`
// says, south to north and west to east; when there would be more than
// `limit`, too fine a grid to read, the fields instead.
std::vector<GridCell> gridInView(const std::function<bool(GeoPoint)>& shows, const MapReach& reach,
                                 std::size_t limit = 1500);
