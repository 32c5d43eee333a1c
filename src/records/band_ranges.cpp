/*
 * Decides whether a frequency belongs to a band letter by scanning a table of ranges in MHz, both
 * limits included.
 */
#include "records/band_ranges.hpp"

#include <array>

namespace {

struct BandRange {
  char letter;
  double lowestMhz;
  double highestMhz;
};

// An upper limit beyond radio frequencies, so the open-ended last range needs no test of its own.
constexpr double noTop = 1e12;

constexpr std::array<BandRange, 11> bandRanges = {{
    {'V', 50, 54},
    {'V', 70, 70.5},
    {'V', 144, 146},
    {'U', 430, 440},
    {'U', 1240, 1300},
    {'U', 2300, 2450},
    {'S', 3300, 3500},
    {'S', 5650, 5850},
    {'S', 10000, 10500},
    {'S', 24000, 24250},
    {'S', 47000, noTop},
}};

}  // namespace

bool inContestBands(char bandLetter, double hertz) {
  double megahertz = hertz / 1e6;
  // A letter has several rows, so a miss on one goes on to the next: 'U' with 1296000000 Hz is
  // 1296 MHz, outside 430-440 but inside 1240-1300.
  for (const BandRange& range : bandRanges) {
    if (range.letter == bandLetter && megahertz >= range.lowestMhz && megahertz <= range.highestMhz)
      return true;
  }
  return false;
}
