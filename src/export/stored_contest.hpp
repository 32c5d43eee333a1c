#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/calendar_date.hpp"
#include "records/log_summary_file.hpp"
#include "records/qso_record.hpp"

// The contest totals file (".DA1") as the export uses it.
struct StoredTotals {
  CalendarDate startDate;
  std::string ownCall;
  std::string ownLocator;
  float qrbTotal = 0;
  float qrbBest = 0;
};

// The readers take a file's bytes and its name for the messages; a damaged
// file is an ExportError that says what is wrong with it.

// Whole 37-byte records, each a contact the logging could have stored.
std::vector<QsoRecord> storedLogRecords(std::string_view bytes, std::string_view fileName);
// Nine lines, the first three a valid date.
StoredTotals storedTotals(std::string_view bytes, std::string_view fileName);
// Fourteen lines, one value each.
LogSummary storedSummary(std::string_view bytes, std::string_view fileName);
