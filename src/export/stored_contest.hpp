#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/calendar_date.hpp"
#include "logging/contest_log.hpp"

// The contest totals file (".DA1") as the export uses it.
struct StoredTotals {
  CalendarDate startDate;
  std::string ownCall;
  std::string ownLocator;
  float qrbTotal = 0;
  float qrbBest = 0;
};

// The log summary file (".DA2"): its fourteen values without their filling
// blanks, code page 437.
struct StoredSummary {
  std::string stationKind, otherOperators, equipment, watts, aerial;
  std::string stationLocation, stationProvince, squareCount, opName, sheetCall;
  std::string opStreet, opCity, opProvince, countries;
};

// The readers take a file's bytes and its name for the messages; a damaged
// file is an ExportError that says what is wrong with it.

// Whole 37-byte records, each a contact the logging could have stored.
std::vector<QsoRecord> storedLogRecords(std::string_view bytes, std::string_view fileName);
// Nine lines, the first three a valid date.
StoredTotals storedTotals(std::string_view bytes, std::string_view fileName);
// Fourteen lines.
StoredSummary storedSummary(std::string_view bytes, std::string_view fileName);
