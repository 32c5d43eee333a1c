#include "locator/locator.hpp"

#include <cmath>

namespace {

// The character code at a position; a missing character counts as a blank,
// so a short text can never be read past its end.
int codeAt(std::string_view text, std::size_t position) {
  return position < text.size() ? static_cast<unsigned char>(text[position]) : ' ';
}

bool isLocatorLetter(int code) { return code >= 'A' && code <= 'X'; }

bool isDigit(int code) { return code >= '0' && code <= '9'; }

// The centre offsets of a sub-square, held as 32-bit floats.
constexpr float halfSubSquareLongitude = 1.0f / 24;
constexpr float halfSubSquareLatitude = 1.0f / 48;

constexpr float earthRadius = 6371.33f;

}  // namespace

float degToRadValue() { return static_cast<float>(piValue / 180); }

LocatorCheck checkLocator(std::string_view locator) {
  if (!isLocatorLetter(codeAt(locator, 0)) || !isLocatorLetter(codeAt(locator, 1)))
    return LocatorCheck::invalid;
  if (!isDigit(codeAt(locator, 2)) || !isDigit(codeAt(locator, 3))) return LocatorCheck::invalid;
  if (!isLocatorLetter(codeAt(locator, 4)) || !isLocatorLetter(codeAt(locator, 5)))
    return LocatorCheck::invalid;
  return LocatorCheck::valid;
}

Position locatorToPosition(std::string_view locator, float degToRad) {
  double field1 = codeAt(locator, 0), field2 = codeAt(locator, 1);
  double square1 = codeAt(locator, 2) - '0', square2 = codeAt(locator, 3) - '0';
  double sub1 = codeAt(locator, 4) - 65, sub2 = codeAt(locator, 5) - 65;
  Position position;
  position.longitudeDegrees =
      static_cast<float>(field1 * 20 - 1480 + square1 * 2 + sub1 / 12 + halfSubSquareLongitude);
  position.latitudeDegrees =
      static_cast<float>(field2 * 10 - 740 + square2 + sub2 / 24 + halfSubSquareLatitude);
  position.longitude = static_cast<float>(double{position.longitudeDegrees} * degToRad);
  position.latitude = static_cast<float>(double{position.latitudeDegrees} * degToRad);
  return position;
}

// Each stored quantity (c, s, the result) is rounded once to a 32-bit float
// from a double expression; the central angle is not stored and stays double
// up to the final rounding. This reading gives, from JN63GM: JN63GM 1,
// JN63GN 4, JN53GM 161, FN20XR 6803, RE78IR 18533, AE66GL 20016.
float computeQrb(float ownLongitude, float ownLatitude, float otherLongitude, float otherLatitude) {
  double lat1 = ownLatitude, lat2 = otherLatitude;
  float c = static_cast<float>(std::cos(lat1) * std::cos(lat2) *
                                   std::cos(double{otherLongitude} - ownLongitude) +
                               std::sin(lat1) * std::sin(lat2));
  float s = static_cast<float>(1 - double{c} * c);
  if (otherLongitude == ownLongitude && otherLatitude == ownLatitude) return 1;
  double angle = piValue / 2;
  if (c > 0) angle = std::atan(std::sqrt(double{s}) / c);
  if (c < 0) angle = piValue + std::atan(std::sqrt(double{s}) / c);
  return static_cast<float>(std::floor(angle * earthRadius + 0.5));
}
