/*
 * Turns what is remembered of a call, and where else it is logged, into one-line texts; it reads
 * its arguments and touches neither screen nor state. A locator logged on another band of this
 * contest goes before the remembered one, both in the text for a known call and in the warning.
 * The first band in the list that has a locator counts as the latest, so the order of the list
 * matters.
 */
#include "logging/station_lines.hpp"

#include "locator/beam_heading.hpp"
#include "locator/locator.hpp"
#include "logging/heading_text.hpp"

namespace {

// The heading and the QRB from the own locator to a six-character one, as
// " 315° 367 Km"; nothing for a big square or the own sub-square's heading.
std::string headingAndDistance(std::string_view ownLocator, std::string_view locator) {
  // Both locators must pass the check before they are turned into positions. A four-character one
  // stops here, so "JN45" is shown without heading or distance.
  if (locator.size() != 6 || checkLocator(locator) != LocatorCheck::valid ||
      checkLocator(ownLocator) != LocatorCheck::valid)
    return {};
  std::string text;
  if (std::optional<int> heading = beamHeading(ownLocator, locator)) {
    std::string degrees = headingText(heading);
    // Leading blanks are cut and one is put back, so headings of two and three digits both stand
    // one blank after the locator.
    text += " " + degrees.substr(degrees.find_first_not_of(' '));
  }
  const float degToRad = degToRadValue();
  Position own = locatorToPosition(ownLocator, degToRad);
  Position other = locatorToPosition(locator, degToRad);
  float qrb = computeQrb(own.longitude, own.latitude, other.longitude, other.latitude);
  // The cast drops the fraction: 367.9 shows as 367.
  return text + " " + std::to_string(static_cast<long>(qrb)) + " Km";
}

// The blank goes in only once there is text, so an empty label gives no leading blank.
std::string joined(const char* label, const std::vector<std::string>& calls) {
  std::string text = label;
  for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
  return text;
}

// The pointer leads into the caller's list and holds only while that list is unchanged; null when
// no band has a locator.
const OtherBandContact* bandWithLocator(const std::vector<OtherBandContact>& bands) {
  for (const OtherBandContact& band : bands) {
    if (!band.locator.empty()) return &band;
  }
  return nullptr;
}

// Cut to the logged length: "JN45OT" against a logged "JN45" is no difference, while "JN46OT" is.
bool differs(std::string_view typed, std::string_view logged) {
  return typed.substr(0, logged.size()) != logged;
}

}  // namespace

std::string knownStationText(const std::optional<StationFacts>& facts,
                             const std::vector<OtherBandContact>& bands,
                             std::string_view ownLocator) {
  std::vector<std::string> parts;
  if (facts) {
    const OtherBandContact* latest = bandWithLocator(bands);
    std::string locator = latest ? latest->locator : facts->locator;
    std::string known = "Noto";
    if (!locator.empty()) known += " " + locator + headingAndDistance(ownLocator, locator);
    // No contests means that the call comes from the call-history file alone, so there is no last
    // date to show.
    if (facts->contests == 0) {
      known += " (archivio)";
    } else {
      known += ", " + std::to_string(facts->contests) + " contest, ultimo " +
               contestDateText(facts->lastDate);
    }
    parts.push_back(known);
  }
  for (const OtherBandContact& band : bands) {
    parts.push_back("Gia' in " + band.bandName + (band.locator.empty() ? "" : " " + band.locator));
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

std::string similarCallsText(const std::vector<std::string>& calls) {
  return calls.empty() ? std::string() : joined("Simili", calls);
}

std::string callsHoldingText(const std::vector<std::string>& calls) { return joined("", calls); }

std::optional<std::string> locatorWarningText(std::string_view locator,
                                              const std::optional<StationFacts>& facts,
                                              const std::vector<OtherBandContact>& bands) {
  if (bandWithLocator(bands)) {
    for (const OtherBandContact& band : bands) {
      if (!band.locator.empty() && differs(locator, band.locator)) {
        return "Diverso da " + band.bandName + " " + band.locator;
      }
    }
    // Agreement with the bands settles it: the remembered locator is not compared, even if it
    // differs.
    return std::nullopt;
  }
  if (facts && !facts->locator.empty() && differs(locator, facts->locator)) {
    return "Diverso dal noto " + facts->locator;
  }
  return std::nullopt;
}
