/*
 * Places points on a sphere around a chosen centre. subSquareCentre turns a locator into degrees,
 * and AzimuthalProjection turns degrees into kilometres east and north, reusing the centre's sine
 * and cosine for each point. directionTowards gives the same direction terms without the scaling,
 * for when only the bearing matters.
 */
#include "locator/azimuthal_projection.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr double radians = std::numbers::pi / 180;

}  // namespace

// JN63GM gives longitude 0 + 12 + 0.5 + 1/24 = 12.5417 and latitude 40 + 3 + 0.5 + 1/48 = 43.5208.
// The last term moves from the south-west corner to the centre.
GeoPoint subSquareCentre(std::string_view locator) {
  auto code = [&](std::size_t at) { return static_cast<unsigned char>(locator[at]); };
  return {(code(0) - 'A') * 20.0 - 180 + (code(2) - '0') * 2.0 + (code(4) - 'A') / 12.0 + 1.0 / 24,
          (code(1) - 'A') * 10.0 - 90 + (code(3) - '0') + (code(5) - 'A') / 24.0 + 1.0 / 48};
}

// The longitude difference needs no wrapping at 180 degrees, since sine and cosine repeat: from
// 179 to -179 works as 2 degrees.
MapPoint directionTowards(GeoPoint from, GeoPoint to) {
  double lat0 = from.latitude * radians, lat = to.latitude * radians;
  double apart = (to.longitude - from.longitude) * radians;
  return {std::cos(lat) * std::sin(apart),
          std::cos(lat0) * std::sin(lat) - std::sin(lat0) * std::cos(lat) * std::cos(apart)};
}

AzimuthalProjection::AzimuthalProjection(GeoPoint centre)
    : centre_(centre),
      sineLatitude_(std::sin(centre.latitude * radians)),
      cosineLatitude_(std::cos(centre.latitude * radians)) {}

// directionTowards' terms, each sine and cosine taken once.
MapPoint AzimuthalProjection::at(GeoPoint point) const {
  double lat = point.latitude * radians;
  double apart = (point.longitude - centre_.longitude) * radians;
  double sineLat = std::sin(lat), cosineLat = std::cos(lat), cosineApart = std::cos(apart);
  double cosine = sineLatitude_ * sineLat + cosineLatitude_ * cosineLat * cosineApart;
  MapPoint direction{cosineLat * std::sin(apart),
                     cosineLatitude_ * sineLat - sineLatitude_ * cosineLat * cosineApart};
  double sine = std::hypot(direction.east, direction.north);
  // The angle from both its sine and cosine stays exact near 0 and near pi.
  double angle = std::atan2(sine, cosine);
  // The antipode is the whole outer circle; the map puts it due south.
  if (sine < 1e-12) return {0, angle > 1 ? -angle * mapEarthRadiusKilometres : 0};
  // Stretches the direction, whose length is the sine, to the arc length. A point 90 degrees away
  // has sine 1 and lands about 10007.5 km out. The return above keeps the divisor from being zero.
  double scale = angle * mapEarthRadiusKilometres / sine;
  return {direction.east * scale, direction.north * scale};
}

MapPoint azimuthalEquidistant(GeoPoint centre, GeoPoint point) {
  return AzimuthalProjection(centre).at(point);
}
