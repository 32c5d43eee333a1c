/*
 * Computes the distance between two locators with the spherical law of cosines, and the points
 * that follow from it.
 */
#include "locator/handbook_distance.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Slightly larger than the radius used for the map, so distances from the two differ a little.
constexpr double earthRadius = 6371.291;
constexpr double radiansPerDegree = std::numbers::pi / 180;

struct Centre {
  double latitude;  // radians
  double longitude;
};

// Adding 0.5 before the division moves from the sub-square's corner to its centre.
Centre subSquareCentre(std::string_view locator) {
  double longitude =
      (locator[0] - 'A') * 20.0 - 180 + (locator[2] - '0') * 2.0 + (locator[4] - 'A' + 0.5) / 12;
  double latitude =
      (locator[1] - 'A') * 10.0 - 90 + (locator[3] - '0') + (locator[5] - 'A' + 0.5) / 24;
  return {latitude * radiansPerDegree, longitude * radiansPerDegree};
}

}  // namespace

double handbookDistance(std::string_view ownLocator, std::string_view otherLocator) {
  Centre own = subSquareCentre(ownLocator);
  Centre other = subSquareCentre(otherLocator);
  double cosine =
      std::sin(own.latitude) * std::sin(other.latitude) +
      std::cos(own.latitude) * std::cos(other.latitude) * std::cos(other.longitude - own.longitude);
  // Rounding can carry the cosine of two nearby points just past 1.
  return earthRadius * std::acos(std::clamp(cosine, -1.0, 1.0));
}

long handbookPoints(std::string_view ownLocator, std::string_view otherLocator) {
  // The same sub-square gives 1 point, and 123.9 km gives 124.
  return static_cast<long>(std::floor(handbookDistance(ownLocator, otherLocator))) + 1;
}
