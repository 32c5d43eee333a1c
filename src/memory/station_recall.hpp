#pragma once

#include <optional>
#include <vector>

#include "memory/memory_build.hpp"
#include "memory/other_bands.hpp"

// The station memory while a contest is logged: the build of earlier
// contests, the other bands' logs, and what QSO entry found for the call in
// hand, which the locator's check compares with.
struct StationRecall {
  MemoryBuild build;
  OtherBandLogs otherBands;
  std::optional<StationFacts> facts;
  std::vector<OtherBandContact> bands;
  // The call-history notice stands on the index until its first key.
  bool noticeShown = false;
};
