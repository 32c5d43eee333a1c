#include "locator/qth_locator.hpp"

#include <array>
#include <cmath>

namespace {

// Small-square offsets by the fifth character, A first: column f (0 = west)
// and row g (0 = north). A later code than K has offsets 0 and 0.
constexpr std::array<int, 11> columnOffsets = {1, 2, 2, 2, 1, 0, 0, 0, 0, 1, 0};
constexpr std::array<int, 11> rowOffsets = {0, 0, 1, 2, 2, 2, 1, 0, 0, 1, 1};

// 40 degrees less half a small-square height.
constexpr float topLatitude = 39.97917f;
constexpr float westShift = 0.169f;
constexpr float subSquareDivisor = 5.12f;

int codeOf(char character) { return static_cast<unsigned char>(character); }

float digitOf(char character) {
  return character >= '0' && character <= '9' ? static_cast<float>(character - '0') : 0;
}

struct Split {
  float whole;
  float minutes;
  float seconds;
};

Split split(float value) {
  Split parts;
  parts.whole = std::floor(value);
  parts.minutes = static_cast<float>((double{value} - parts.whole) * 60);
  parts.seconds = static_cast<float>((double{parts.minutes} - std::floor(parts.minutes)) * 60);
  return parts;
}

// A whole-number code past one byte wraps round as it does in a char, so no
// position can make the conversion misbehave.
char characterOfCode(double code) {
  if (!std::isfinite(code)) return '\0';
  return static_cast<char>(static_cast<unsigned char>(static_cast<int>(std::fmod(code, 256))));
}

}  // namespace

std::optional<QthPosition> qthToPosition(std::string_view qth) {
  if (qth.size() != 5 || codeOf(qth[4]) <= 64) return std::nullopt;
  float a = static_cast<float>(codeOf(qth[0]) - 65);
  if (a > 21) a -= 26;
  float b = static_cast<float>(codeOf(qth[1]) - 64);
  if (b > 21) b -= 26;
  float c = digitOf(qth[2]), d = digitOf(qth[3]);
  if (d == 0) {
    c -= 1;
    d = 10;
  }
  std::size_t entry = static_cast<std::size_t>(codeOf(qth[4]) - 65);
  float f = entry < columnOffsets.size() ? static_cast<float>(columnOffsets[entry]) : 0;
  float g = entry < rowOffsets.size() ? static_cast<float>(rowOffsets[entry]) : 0;
  QthPosition position;
  position.latitude = static_cast<float>(double{b} - double{c} / 8 - double{g} / 24 + topLatitude);
  position.longitude =
      static_cast<float>(2 * double{a} + double{d} / 5 + (double{f} / 15 - westShift));
  return position;
}

std::string positionToLocator(float latitude, float longitude) {
  std::string result(7, '\0');
  Split east = split(longitude);
  float z = static_cast<float>(double{east.whole} + 180 + double{east.minutes} / 60);
  double k = std::floor(double{z} / 20);
  result[1] = characterOfCode(65 + k);
  result[3] = characterOfCode('0' + std::floor((z - 20 * k) / 2));
  float minutes = east.minutes;
  double wholeZ = std::floor(z);
  if (std::floor(wholeZ / 2) * 2 != wholeZ && minutes > 0) minutes += 60;
  // Rounded in the default mode: a half goes to the even neighbour.
  result[5] = characterOfCode(std::nearbyint(double{minutes} / subSquareDivisor + 65));

  Split north = split(latitude);
  z = static_cast<float>(double{north.whole} + 90 + double{north.minutes} / 60);
  minutes = static_cast<float>(double{north.minutes} + double{north.seconds} / 60);
  k = std::floor(double{z} / 10);
  result[2] = characterOfCode(65 + k);
  result[4] = characterOfCode('0' + std::floor(z - 10 * k));
  result[6] = characterOfCode(65 + std::floor(double{minutes} / 2.5));
  return result;
}
