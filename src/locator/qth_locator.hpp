#pragma once

#include <optional>
#include <string>
#include <string_view>

// An old five-character QTH locator placed at the centre of its small square,
// in degrees.
struct QthPosition {
  float latitude = 0;
  float longitude = 0;
};

// Empty when the entry is not five characters long or its fifth character
// has no entry in the small-square table (a code of 64 or below).
[[nodiscard]] std::optional<QthPosition> qthToPosition(std::string_view qth);

// The result text of the conversion: a character of code 0 followed by the
// six characters of the WW locator.
std::string positionToLocator(float latitude, float longitude);
