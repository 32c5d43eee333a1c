#pragma once

#include <optional>
#include <string>

#include "export/calendar_date.hpp"
#include "export/claimed_points.hpp"
#include "export/contest_band.hpp"
#include "export/stored_contest.hpp"

// What the electronic logs say about the contest and the station besides the
// contacts. Texts are code page 437; the writers fold them to ASCII.
struct ExportHeader {
  std::string baseName;  // V24'12'6
  std::string contestName;
  std::string section;
  std::string club;
  std::string antennaHeight;
  std::string power;  // Cabrillo's HIGH, LOW or QRP; empty when not given
  PointsRule points = PointsRule::handbook;
  ContestBand band;
  CalendarDate startDate;
  std::string ownCall;
  std::string ownLocator;
  std::optional<LogSummary> summary;  // none without a ".DA2" file
};
