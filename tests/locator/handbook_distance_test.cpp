#include "locator/handbook_distance.hpp"

#include <gtest/gtest.h>

// Points as a contest robot claims them: the distance between sub-square
// centres (worked out by hand with R = 6371.291 km), truncated, plus 1.
TEST(HandbookPoints, TruncatedDistancePlusOne) {
  struct Case {
    const char* own;
    const char* other;
    double kilometres;
    long points;
  } cases[] = {
      // The same sub-square, and the next one to the north and to the east.
      {"JN45AB", "JN45AB", 0.0, 1},
      {"JN45AB", "JN45AC", 4.633, 5},
      {"JN45AB", "JN45BB", 6.545, 7},
      // The fixture contest's contacts.
      {"JN45AB", "JN45FO", 68.476, 69},
      {"JN45AB", "JN54QL", 271.002, 272},
      {"JN45AB", "JN55AB", 157.085, 158},
      {"JN45AB", "JN75AB", 471.159, 472},
      {"JN45AB", "JN78CD", 582.381, 583},
      // A fraction above one half: truncated, where rounding would claim one more.
      {"JN45AB", "KN08ST", 1104.663, 1105},
      {"JN61FW", "JN45AB", 497.522, 498},
      {"JN45AB", "JO31JB", 673.608, 674},
      // The stored QRB of this pair is 161.
      {"JN63GM", "JN53GM", 161.264, 162},
      {"JN63GM", "FN20XR", 6803.205, 6804},
      // Across the prime meridian and nearly round the world.
      {"JO00AA", "IO90XA", 5.954, 6},
      {"JN63GM", "AE66GL", 20016.001, 20017},
      {"AA00AA", "RR99XX", 20011.368, 20012},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(handbookDistance(c.own, c.other), c.kilometres, 0.001) << c.own << " " << c.other;
    EXPECT_EQ(handbookPoints(c.own, c.other), c.points) << c.own << " " << c.other;
    EXPECT_EQ(handbookPoints(c.other, c.own), c.points) << c.other << " " << c.own;
  }
}
