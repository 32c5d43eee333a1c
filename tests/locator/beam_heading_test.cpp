#include "locator/beam_heading.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Bearing {
  const char* own;
  const char* other;
  std::optional<int> degrees;
};

// Expected values worked out separately by projecting the other centre on the
// own station's local east and north unit vectors (decimals in comments).
TEST(BeamHeading, KnownBearings) {
  const Bearing cases[] = {
      {"JN63GM", "JN64GM", 0},             // north, same meridian
      {"JN63GM", "JN73GM", 89},            // east along the parallel: 89.31
      {"JN63GM", "JN62GM", 180},           // south
      {"JN63GM", "JN53GM", 271},           // west: 270.69
      {"JN63GM", "FN20XR", 300},           // 300.30
      {"JN63GM", "RE78IR", 86},            // beyond a quarter circle: 86.42
      {"IO91WM", "FN20XR", 288},           // 288.36
      {"RJ99XJ", "AJ09AJ", 90},            // east across the date line: 89.99
      {"AJ09AJ", "RJ99XJ", 270},           // west across the date line: 270.01
      {"JR09AX", "JN63GM", 167},           // from next to the north pole: 167.50
      {"RR99XX", "JR09AX", 0},             // over the pole: 359.96 shows as 0
      {"AA00AA", "JN63GM", 193},           // from next to the south pole: 192.50
      {"JN63GM", "JP63FM", 0},             // 359.89 rounds to 360, shown as 0
      {"JN63GM", "AE66GK", 180},           // one sub-square from the antipode
      {"JN63GM", "AE66HL", 270},           // 269.97
      {"JN63GM", "JN63GM", std::nullopt},  // same sub-square
      {"RR99XX", "RR99XX", std::nullopt},
      {"JN63GM", "AE66GL", std::nullopt},  // antipode
      {"AE66GL", "JN63GM", std::nullopt},
      {"JN63GM", "jn63gm", std::nullopt},  // not a locator
      {"JN63", "JN63GM", std::nullopt},
  };
  for (const Bearing& one : cases) {
    EXPECT_EQ(beamHeading(one.own, one.other), one.degrees) << one.own << " -> " << one.other;
  }
}

}  // namespace
