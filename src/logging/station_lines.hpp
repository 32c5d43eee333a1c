#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/other_bands.hpp"
#include "memory/station_memory.hpp"

// The texts QSO entry shows of what the station memory knows, code page 437.

// A known call and the other bands of this contest where it is logged:
// "Noto JN45OT 315° 367 Km, 3 contest, ultimo 12/06/2008" (the heading and
// QRB from the own locator; "(archivio)" for a call only in the
// call-history file) and "Gia' in UHF JN45OT" for each band; the other
// bands' locator is the most recent one. Empty when nothing is known.
std::string knownStationText(const std::optional<StationFacts>& facts,
                             const std::vector<OtherBandContact>& bands,
                             std::string_view ownLocator);

// "Simili IK2XYZ IK2XZY"; empty without similar calls.
std::string similarCallsText(const std::vector<std::string>& calls);

// The calls that hold what is typed, one blank apart.
std::string callsHoldingText(const std::vector<std::string>& calls);

// When the accepted locator differs from the one logged on another band
// ("Diverso da UHF JN45OT") or, where no band has the call, from the known
// one ("Diverso dal noto JN45OT"), comparing only as many characters as that
// locator has.
std::optional<std::string> locatorWarningText(std::string_view locator,
                                              const std::optional<StationFacts>& facts,
                                              const std::vector<OtherBandContact>& bands);
