#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "locator/azimuthal_projection.hpp"

// A big square of the locator grid (JN45): 2 degrees of longitude by 1 of
// latitude.
struct BigSquare {
  std::string name;
  GeoPoint southWest;
  GeoPoint centre;
};

// The square the first four characters of a locator name; none when they
// are no big square.
std::optional<BigSquare> bigSquareNamed(const std::string& name);

// The outline, with points along each edge so that it bends with the map.
std::vector<GeoPoint> squareOutlinePoints(const BigSquare& square);

// Every square of the globe with its centre or a corner where `shows` says,
// south to north and west to east; none when there would be more than
// `limit`, where a grid would be too fine to read.
std::vector<BigSquare> squaresInView(const std::function<bool(GeoPoint)>& shows,
                                     std::size_t limit = 1500);
