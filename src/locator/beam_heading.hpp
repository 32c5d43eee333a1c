#pragma once

#include <optional>
#include <string_view>

// The direction to turn the antenna: the initial great-circle bearing from the
// centre of the own sub-square to the centre of the other's, computed in
// double precision, clockwise from true north and rounded to whole degrees
// 0-359 (360 is 0). None for the same sub-square and for its antipode, where
// every direction leads there, and none when either locator fails
// checkLocator.
[[nodiscard]] std::optional<int> beamHeading(std::string_view ownLocator,
                                             std::string_view otherLocator);
