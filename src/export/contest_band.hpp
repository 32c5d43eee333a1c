#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A band as the electronic logs name it.
struct ContestBand {
  std::string ediName;            // "145 MHz", "1,3 GHz"
  std::string adifName;           // "2m", "23cm"
  std::string cabrilloFrequency;  // the QSO lines' field: "144", "1.2G"
  std::string cabrilloCategory;   // CATEGORY-BAND: "2M", "1.2G"
  double lowestMhz = 0;           // the band's edges as ADIF gives them
  double highestMhz = 0;
};

// Whether the frequency lies within the band's edges.
bool bandHolds(const ContestBand& band, double hertz);

// The one band that holds every frequency; none when there are none, or
// when they lie in several bands or outside all of them.
std::optional<ContestBand> bandOfFrequencies(const std::vector<double>& hertz);

// The band named by an option: its EDI name, its other usual name or its
// ADIF name, with a point or a comma in GHz names and any case ("1.3 ghz",
// "1296 MHz" and "23cm" name the same band, as do "144 MHz" and "145 MHz").
std::optional<ContestBand> bandNamed(std::string_view text);

// The band a contest letter implies: 145 MHz for V, 435 MHz for U; none for S,
// whose band must be named.
std::optional<ContestBand> defaultBand(char bandLetter);

// The EDI names of the known bands, comma-separated: `perLine` a line for the
// help text, each line beginning with `lineStart`, or all on one line when
// `perLine` is 0.
std::string bandNames(std::string_view lineStart, std::size_t perLine);
