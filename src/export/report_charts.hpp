#pragma once

#include <string>
#include <vector>

#include "export/calendar_date.hpp"
#include "export/exported_log.hpp"

// The contacts logged in one UTC hour of one day.
struct HourCount {
  CalendarDate date;
  int hour = 0;
  long contacts = 0;
};

// Every hour from the earliest contact's to the latest's, days included, in
// time order; kept duplicates count, as they are in the log.
std::vector<HourCount> contactsPerHour(const ExportedLog& log);

// The counted contacts in bands of distance.
struct DistanceBand {
  long fromKm = 0;  // inclusive
  long toKm = 0;    // exclusive
  long contacts = 0;
};

// Bands of a round width, at most twelve, from 0 past the largest QRB.
std::vector<DistanceBand> distanceBands(const ExportedLog& log);

// The two as bar charts, inline SVG with Italian labels.
std::string hourChartSvg(const ExportedLog& log);
std::string distanceChartSvg(const ExportedLog& log);
