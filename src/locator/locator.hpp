#pragma once

#include <string_view>

// pi as the system writes it (thirteen significant digits).
inline constexpr double piValue = 3.141592653589;

// pi / 180 rounded to a 32-bit float.
float degToRadValue();

enum class LocatorCheck { valid, invalid };

// Whether the six characters are an acceptable WW locator.
[[nodiscard]] LocatorCheck checkLocator(std::string_view locator);

// The centre of a locator's sub-square, in degrees and in radians.
struct Position {
  float longitudeDegrees = 0;
  float latitudeDegrees = 0;
  float longitude = 0;  // radians
  float latitude = 0;
};

// The locator must have passed checkLocator.
Position locatorToPosition(std::string_view locator, float degToRad);

// The QRB in whole kilometres between two positions in radians; 1 for the
// same sub-square.
float computeQrb(float ownLongitude, float ownLatitude, float otherLongitude, float otherLatitude);
