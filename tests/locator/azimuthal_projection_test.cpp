/*
 * Checks the map projection against separate figures: a projected point must lie at its
 * great-circle distance from the centre, in the direction beamHeading gives. It also pins the
 * antipode, where direction is undefined, and the sub-square centres the projection starts from.
 */
#include "locator/azimuthal_projection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "locator/beam_heading.hpp"

namespace {

struct Projected {
  const char* locator;
  double kilometres;  // great-circle distance from JN63GM on a 6371 km sphere
};

// Worked out separately with the haversine formula.
TEST(AzimuthalEquidistant, KeepsDistanceAndHeadingFromTheCentre) {
  const GeoPoint centre = subSquareCentre("JN63GM");
  const Projected cases[] = {
      {"JN63GM", 0},         {"JN64GM", 111.1949},   {"JN53GM", 161.2563},
      {"FN20XR", 6802.8947}, {"RE78IR", 18532.4191}, {"IO91WM", 1298.9613},
  };
  for (const Projected& one : cases) {
    MapPoint point = azimuthalEquidistant(centre, subSquareCentre(one.locator));
    EXPECT_NEAR(std::hypot(point.east, point.north), one.kilometres, 0.1) << one.locator;
    // No heading exists from a sub-square to itself, so the first case checks distance alone.
    if (auto heading = beamHeading("JN63GM", one.locator)) {
      double degrees = std::atan2(point.east, point.north) * 180 / std::numbers::pi;
      // remainder folds the difference into -180 to 180, so 359.9 against 0 counts as 0.1 apart.
      EXPECT_NEAR(std::remainder(degrees - *heading, 360), 0, 0.5) << one.locator;
    }
  }
}

TEST(AzimuthalEquidistant, TheAntipodeLiesOnTheOuterCircleDueSouth) {
  MapPoint point = azimuthalEquidistant(subSquareCentre("JN63GM"), subSquareCentre("AE66GL"));
  EXPECT_NEAR(point.east, 0, 1e-6);
  // Half the circumference, about 20015.1 km.
  EXPECT_NEAR(point.north, -std::numbers::pi * 6371.0, 1e-6);
}

TEST(SubSquareCentre, CornersOfTheGrid) {
  GeoPoint jn63gm = subSquareCentre("JN63GM");
  // A sub-square is 5' by 2.5': JN63GM starts at 12.5 east and 43.5 north, and its centre adds
  // 2.5' and 1.25'.
  EXPECT_NEAR(jn63gm.longitude, 12.541667, 1e-6);
  EXPECT_NEAR(jn63gm.latitude, 43.520833, 1e-6);
  GeoPoint aa00aa = subSquareCentre("AA00AA");
  EXPECT_NEAR(aa00aa.longitude, -179.958333, 1e-6);
  EXPECT_NEAR(aa00aa.latitude, -89.979167, 1e-6);
}

}  // namespace
