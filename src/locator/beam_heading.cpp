#include "locator/beam_heading.hpp"

#include <cmath>
#include <numbers>

#include "locator/locator.hpp"

namespace {

struct Centre {
  double longitude;  // radians
  double latitude;
};

// The sub-square centre straight from the characters, without the 32-bit
// rounding of the stored positions.
Centre centreOf(std::string_view locator) {
  auto code = [&](std::size_t at) { return static_cast<unsigned char>(locator[at]); };
  double longitude =
      (code(0) - 'A') * 20.0 - 180 + (code(2) - '0') * 2.0 + (code(4) - 'A') / 12.0 + 1.0 / 24;
  double latitude =
      (code(1) - 'A') * 10.0 - 90 + (code(3) - '0') + (code(5) - 'A') / 24.0 + 1.0 / 48;
  constexpr double radians = std::numbers::pi / 180;
  return {longitude * radians, latitude * radians};
}

// Neighbouring sub-square centres are more than 1e-4 radians apart, so this
// only catches the same point and its antipode, where rounding leaves a few
// units in the last place.
constexpr double noDirection = 1e-9;

}  // namespace

std::optional<int> beamHeading(std::string_view ownLocator, std::string_view otherLocator) {
  if (checkLocator(ownLocator) != 0 || checkLocator(otherLocator) != 0) return std::nullopt;
  Centre own = centreOf(ownLocator), other = centreOf(otherLocator);
  double apart = other.longitude - own.longitude;
  // East and north components of the direction; their length is the sine of
  // the distance, zero exactly when the two points coincide or are antipodes.
  double east = std::sin(apart) * std::cos(other.latitude);
  double north = std::cos(own.latitude) * std::sin(other.latitude) -
                 std::sin(own.latitude) * std::cos(other.latitude) * std::cos(apart);
  if (std::hypot(east, north) < noDirection) return std::nullopt;
  double degrees = std::atan2(east, north) * 180 / std::numbers::pi;
  long rounded = std::lround(degrees < 0 ? degrees + 360 : degrees);
  return static_cast<int>(rounded % 360);
}
