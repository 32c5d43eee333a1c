#include "locator/beam_heading.hpp"

#include <cmath>
#include <numbers>

#include "locator/azimuthal_projection.hpp"
#include "locator/locator.hpp"

namespace {

// Neighbouring sub-square centres are more than 1e-4 radians apart, so this
// only catches the same point and its antipode, where rounding leaves a few
// units in the last place.
constexpr double noDirection = 1e-9;

}  // namespace

std::optional<int> beamHeading(std::string_view ownLocator, std::string_view otherLocator) {
  if (checkLocator(ownLocator) != LocatorCheck::valid ||
      checkLocator(otherLocator) != LocatorCheck::valid)
    return std::nullopt;
  MapPoint direction = directionTowards(subSquareCentre(ownLocator), subSquareCentre(otherLocator));
  if (std::hypot(direction.east, direction.north) < noDirection) return std::nullopt;
  double degrees = std::atan2(direction.east, direction.north) * 180 / std::numbers::pi;
  long rounded = std::lround(degrees < 0 ? degrees + 360 : degrees);
  return static_cast<int>(rounded % 360);
}
