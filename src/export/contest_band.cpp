/*
 * Finds a contest band by frequency, name or contest letter in one constant table, and hands it
 * out as a ContestBand copied from the row. Names are compared in a normalized form, and the
 * letter lookup goes through the name lookup.
 */
#include "export/contest_band.hpp"

#include <array>
#include <cctype>

namespace {

// One table row; the initializers below are positional, so a field added or moved here must be
// moved in every row.
struct KnownBand {
  const char* ediName;
  const char* adifName;
  const char* otherName;  // the band's other usual name, often in MHz
  const char* cabrilloFrequency;
  const char* cabrilloCategory;
  double lowestMhz;
  double highestMhz;
};

// EDI names as the IARU Region 1 VHF Handbook writes them.
// The edges are ADIF's band limits.
constexpr std::array<KnownBand, 15> knownBands = {{
    {"50 MHz", "6m", "50 MHz", "50", "6M", 50, 54},
    {"70 MHz", "4m", "70 MHz", "70", "4M", 70, 71},
    {"145 MHz", "2m", "144 MHz", "144", "2M", 144, 148},
    {"435 MHz", "70cm", "432 MHz", "432", "432", 420, 450},
    {"1,3 GHz", "23cm", "1296 MHz", "1.2G", "1.2G", 1240, 1300},
    {"2,3 GHz", "13cm", "2320 MHz", "2.3G", "2.3G", 2300, 2450},
    {"3,4 GHz", "9cm", "3400 MHz", "3.4G", "3.4G", 3300, 3500},
    {"5,7 GHz", "6cm", "5760 MHz", "5.7G", "5.7G", 5650, 5925},
    {"10 GHz", "3cm", "10368 MHz", "10G", "10G", 10000, 10500},
    {"24 GHz", "1.25cm", "24048 MHz", "24G", "24G", 24000, 24250},
    {"47 GHz", "6mm", "47088 MHz", "47G", "47G", 47000, 47200},
    {"76 GHz", "4mm", "76032 MHz", "75G", "75G", 75500, 81000},
    {"120 GHz", "2.5mm", "122250 MHz", "123G", "123G", 119980, 123000},
    {"144 GHz", "2mm", "134928 MHz", "134G", "134G", 134000, 149000},
    {"248 GHz", "1mm", "241920 MHz", "241G", "241G", 241000, 250000},
}};

// Lower case, blanks dropped, comma as point: "1,3 GHz" and "1.3ghz" agree.
std::string comparable(std::string_view text) {
  // Used on both sides of a comparison, never for output.
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out += c == ',' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

ContestBand bandOf(const KnownBand& band) {
  // Also positional, in the order of ContestBand's fields; otherName serves only the lookup and is
  // not copied.
  return ContestBand{band.ediName,          band.adifName,  band.cabrilloFrequency,
                     band.cabrilloCategory, band.lowestMhz, band.highestMhz};
}

}  // namespace

bool bandHolds(const ContestBand& band, double hertz) {
  // Both edges count as inside: for the 2m row, 144000000 and 148000000 Hz are held.
  return hertz >= band.lowestMhz * 1e6 && hertz <= band.highestMhz * 1e6;
}

std::optional<ContestBand> bandOfFrequencies(const std::vector<double>& hertz) {
  for (const KnownBand& known : knownBands) {
    ContestBand band = bandOf(known);
    // Starting false for an empty list keeps the first row from matching no frequencies at all.
    bool holdsAll = !hertz.empty();
    for (double one : hertz) holdsAll = holdsAll && bandHolds(band, one);
    // The table's ranges do not overlap, so the first band that holds them all is the only one.
    // 144.3 and 432.2 MHz together match no row.
    if (holdsAll) return band;
  }
  return std::nullopt;
}

std::optional<ContestBand> bandNamed(std::string_view text) {
  std::string wanted = comparable(text);
  for (const KnownBand& band : knownBands) {
    // The unit takes part in the comparison, so "144 MHz" finds the 2m row and "144 GHz" the 2mm
    // row.
    if (wanted == comparable(band.ediName) || wanted == comparable(band.adifName) ||
        wanted == comparable(band.otherName)) {
      return bandOf(band);
    }
  }
  return std::nullopt;
}

std::optional<ContestBand> defaultBand(char bandLetter) {
  // The name must match a table row, or the letter would yield no band. Only capitals are
  // recognized.
  if (bandLetter == 'V') return bandNamed("145 MHz");
  if (bandLetter == 'U') return bandNamed("435 MHz");
  return std::nullopt;
}

std::string bandNames(std::string_view lineStart, std::size_t perLine) {
  std::string names(lineStart);
  for (std::size_t at = 0; at < knownBands.size(); ++at) {
    // Testing perLine first avoids a remainder by zero. With 5 a line, breaks come before the
    // entries at index 5 and 10.
    bool newLine = perLine > 0 && at > 0 && at % perLine == 0;
    // The comma stays at the end of the old line, and lineStart opens the new one.
    if (at > 0) names += newLine ? ",\n" + std::string(lineStart) : ", ";
    names += knownBands[at].ediName;
  }
  return names;
}
