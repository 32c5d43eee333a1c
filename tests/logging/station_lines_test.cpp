/*
 * Checks the short texts about a station that is already known: the warning for a differing
 * locator, the summary of what is known, and the list of similar calls. The functions are called
 * directly with facts built in the test, so no console or file takes part. An absent warning is a
 * missing value, while the other two texts are empty when there is nothing to say.
 */
#include "logging/station_lines.hpp"

#include <gtest/gtest.h>

namespace {

// Two contests, the latest on 12 June 2008; the locator is what varies between the cases.
StationFacts knownAt(const char* locator) {
  return {"IK2XYZ", locator, 2, ContestDate{2008, 6, 12, true}};
}

TEST(LocatorWarning, ComparedWithTheOtherBandFirstThenTheKnownOne) {
  using Bands = std::vector<OtherBandContact>;
  // An entry of the other band without a locator cannot be compared, so the last row falls back on
  // the known one.
  const struct {
    const char* typed;
    std::optional<StationFacts> facts;
    Bands bands;
    std::optional<std::string> warning;
  } cases[] = {
      {"JN45OT", knownAt("JN45OT"), {}, std::nullopt},
      {"JN45OU", knownAt("JN45OT"), {}, "Diverso dal noto JN45OT"},
      // a big square from the call-history file: four characters compared
      {"JN45OU", knownAt("JN45"), {}, std::nullopt},
      {"JN46AA", knownAt("JN45"), {}, "Diverso dal noto JN45"},
      {"JN45OU", knownAt(""), {}, std::nullopt},
      {"JN45OU", std::nullopt, {}, std::nullopt},
      // the other band's contact is the latest: it alone is compared
      {"JN45OU", knownAt("JN45OT"), {{"UHF", "JN45OU"}}, std::nullopt},
      {"JN45OT", knownAt("JN45OT"), {{"UHF", "JN45OU"}}, "Diverso da UHF JN45OU"},
      {"JN45OT", std::nullopt, {{"UHF", "JN45OT"}, {"SHF", "JN45OS"}}, "Diverso da SHF JN45OS"},
      {"JN45OU", knownAt("JN45OT"), {{"UHF", ""}}, "Diverso dal noto JN45OT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(locatorWarningText(c.typed, c.facts, c.bands), c.warning) << c.typed;
  }
}

TEST(KnownStationText, PartsForWhatIsKnown) {
  // The last argument is the own locator, from which the distance is measured.
  EXPECT_EQ(knownStationText(std::nullopt, {}, "JN63GM"), "");
  EXPECT_EQ(knownStationText(StationFacts{"I1A", "", 0, {}}, {}, "JN63GM"), "Noto (archivio)");
  // The station is in the own sub-square, and the distance reads 1 km, not 0.
  EXPECT_EQ(knownStationText(StationFacts{"I1A", "JN63GM", 3, ContestDate{2008, 6, 1, false}}, {},
                             "JN63GM"),
            "Noto JN63GM 1 Km, 3 contest, ultimo 01/06")
      << "no heading to the own sub-square";
  EXPECT_EQ(knownStationText(std::nullopt, {{"UHF", "JN45OT"}, {"SHF", ""}}, "JN63GM"),
            "Gia' in UHF JN45OT; Gia' in SHF");
  EXPECT_EQ(similarCallsText({}), "");
  EXPECT_EQ(similarCallsText({"IK2XYZ", "IK2XZY"}), "Simili IK2XYZ IK2XZY");
}

}  // namespace
