#pragma once

#include <string_view>

// A place on the sphere in degrees, east and north positive.
struct GeoPoint {
  double longitude = 0;
  double latitude = 0;
};

// The centre of a locator's sub-square in double precision, straight from
// its characters. The locator must have passed checkLocator.
GeoPoint subSquareCentre(std::string_view locator);

// Kilometres east and north on a map that keeps every distance and direction
// from its centre true.
struct MapPoint {
  double east = 0;
  double north = 0;
};

// The direction from `from` towards `to` at `from`, east and north; its
// length is the sine of the angle between the two points, so it vanishes for
// the same point and for the antipode.
MapPoint directionTowards(GeoPoint from, GeoPoint to);

inline constexpr double mapEarthRadiusKilometres = 6371.0;

// The azimuthal equidistant projection centred on `centre`, on a sphere of
// radius mapEarthRadiusKilometres: a point d km away at bearing b lands at d sin b, d cos b.
MapPoint azimuthalEquidistant(GeoPoint centre, GeoPoint point);

// The same projection for many points around one centre, with the centre's
// sine and cosine worked out once; the figures are azimuthalEquidistant's.
class AzimuthalProjection {
 public:
  explicit AzimuthalProjection(GeoPoint centre);
  MapPoint at(GeoPoint point) const;

 private:
  GeoPoint centre_;
  double sineLatitude_;
  double cosineLatitude_;
};
