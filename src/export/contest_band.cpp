#include "export/contest_band.hpp"

#include <array>
#include <cctype>

namespace {

struct KnownBand {
  const char* ediName;
  const char* adifName;
  const char* megahertz;  // the same band in MHz
};

constexpr std::array<KnownBand, 12> knownBands = {{
    {"50 MHz", "6m", "50 MHz"},
    {"70 MHz", "4m", "70 MHz"},
    {"144 MHz", "2m", "144 MHz"},
    {"432 MHz", "70cm", "432 MHz"},
    {"1,3 GHz", "23cm", "1296 MHz"},
    {"2,3 GHz", "13cm", "2320 MHz"},
    {"3,4 GHz", "9cm", "3400 MHz"},
    {"5,7 GHz", "6cm", "5760 MHz"},
    {"10 GHz", "3cm", "10368 MHz"},
    {"24 GHz", "1.25cm", "24048 MHz"},
    {"47 GHz", "6mm", "47088 MHz"},
    {"76 GHz", "4mm", "76032 MHz"},
}};

// Lower case, blanks dropped, comma as point: "1,3 GHz" and "1.3ghz" agree.
std::string comparable(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out += c == ',' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

std::optional<ContestBand> bandNamed(std::string_view text) {
  std::string wanted = comparable(text);
  for (const KnownBand& band : knownBands) {
    if (wanted == comparable(band.ediName) || wanted == comparable(band.adifName) ||
        wanted == comparable(band.megahertz)) {
      return ContestBand{band.ediName, band.adifName};
    }
  }
  return std::nullopt;
}

std::optional<ContestBand> defaultBand(char bandLetter) {
  if (bandLetter == 'V') return bandNamed("144 MHz");
  if (bandLetter == 'U') return bandNamed("432 MHz");
  return std::nullopt;
}

std::string bandNames(std::string_view lineStart) {
  std::string names;
  for (std::size_t at = 0; at < knownBands.size(); ++at) {
    if (at % 6 == 0)
      names += (at == 0 ? "" : ",\n") + std::string(lineStart);
    else
      names += ", ";
    names += knownBands[at].ediName;
  }
  return names;
}
