#include "locator/locator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(CheckLocator, AcceptsOnlyLettersAToXAroundTwoDigits) {
  struct Case {
    const char* locator;
    LocatorCheck result;
  };
  constexpr LocatorCheck ok = LocatorCheck::valid, bad = LocatorCheck::invalid;
  const Case cases[] = {
      {"JN63GM", ok},  {"AA00AA", ok},     {"RR99XX", ok},  {"SX99XX", ok},
      {"XX00XX", ok},  {"jn63gm", bad},  // lower case lies above X
      {"JN63G ", bad},                   // a short entry fails on its padding blank
      {"JN63  ", bad}, {"JNA3GM", bad},  // group 2
      {"JN6AGM", bad}, {"YN63GM", bad},  // Y is past X
      {"JZ63GM", bad}, {"@N63GM", bad},  // just below A
      {"JN63YM", bad}, {"JN63GY", bad},    {"JN63G@", bad}, {"JN/3GM", bad},  // just below 0
      {"JN6:GM", bad},                                                        // just above 9
      {" N63GM", bad}, {"\x8EN63GM", bad},  // a code-page byte above 127
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkLocator(c.locator), c.result) << c.locator;
  }
}

TEST(CheckLocator, ShortTextFailsWithoutReadingPastItsEnd) {
  EXPECT_EQ(checkLocator(""), LocatorCheck::invalid);
  EXPECT_EQ(checkLocator("JN63G"), LocatorCheck::invalid);
}

TEST(DegToRad, IsThirteenDigitPiOver180AsFloat) {
  EXPECT_EQ(degToRadValue(), static_cast<float>(3.141592653589 / 180));
  EXPECT_NEAR(degToRadValue(), 0.017453292, 1e-9);
}

TEST(LocatorToPosition, GivesTheCentreOfTheSubSquare) {
  struct Case {
    const char* locator;
    double longitude;
    double latitude;
  };
  const Case cases[] = {
      {"JN63GM", 12.541667, 43.520833},
      {"AA00AA", -179.958333, -89.979167},
      {"RR99XX", 179.958333, 89.979167},
      {"SX99XX", 199.958333, 149.979167},  // used as it comes, past the pole
      {"JJ00AA", 0.041667, 0.020833},
      {"II99XX", -0.041667, -0.020833},
      {"FN20XR", -74.041667, 40.729167},
  };
  const float degToRad = degToRadValue();
  for (const Case& c : cases) {
    Position position = locatorToPosition(c.locator, degToRad);
    // Within half a float step at 180 degrees.
    EXPECT_NEAR(position.longitudeDegrees, c.longitude, 1e-5) << c.locator;
    EXPECT_NEAR(position.latitudeDegrees, c.latitude, 1e-5) << c.locator;
    EXPECT_EQ(position.longitude, static_cast<float>(double{position.longitudeDegrees} * degToRad));
    EXPECT_EQ(position.latitude, static_cast<float>(double{position.latitudeDegrees} * degToRad));
  }
}

// The centre offsets are the 32-bit floats 1/24 and 1/48, each sum rounded
// once: just west of Greenwich and just south of the equator the centre then
// lands one float step nearer zero than -1/24 and -1/48.
TEST(LocatorToPosition, AddsTheCentreOffsetsAsFloatsAndRoundsEachSumOnce) {
  Position position = locatorToPosition("II99XX", degToRadValue());
  EXPECT_EQ(position.longitudeDegrees, std::nextafter(-1.0f / 24, 0.0f));
  EXPECT_EQ(position.latitudeDegrees, std::nextafter(-1.0f / 48, 0.0f));
}

TEST(LocatorToPosition, EqualLocatorsGiveBitIdenticalRadians) {
  const float degToRad = degToRadValue();
  std::string first = "KP20LE";
  std::string second = std::string("KP20") + "LE";
  Position a = locatorToPosition(first, degToRad);
  Position b = locatorToPosition(second, degToRad);
  EXPECT_EQ(a.longitude, b.longitude);
  EXPECT_EQ(a.latitude, b.latitude);
}

}  // namespace
