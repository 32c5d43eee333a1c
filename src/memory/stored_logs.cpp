/*
 * Turns a contest log's raw bytes into its stations, and finds the date its contest started. The
 * date comes in steps: totalsFileBytes fetches the front of a totals file, totalsDate decodes it
 * and accepts it only if it agrees with the log's name, and storedLogDate falls back on the name
 * and the modification time. A totals file too short to decode counts as one that gives no date.
 */
#include "memory/stored_logs.hpp"

#include <charconv>

#include "locator/locator.hpp"
#include "memory/drive_directories.hpp"
#include "memory/station_call.hpp"
#include "records/contest_totals_file.hpp"
#include "records/qso_record.hpp"
#include "records/short_file.hpp"

namespace {

// All digits, as a number; nothing for an empty or other text.
std::optional<int> digitsValue(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "-5" parses as a number, hence the test for negatives; "12x" stops before the text's end, and
  // a value too large for an int sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::vector<LoggedStation> loggedStations(std::string_view bytes) {
  std::vector<LoggedStation> stations;
  std::size_t records = std::min(bytes.size() / qsoRecordLength, storedLogCapacity);
  stations.reserve(records);
  for (std::size_t at = 0; at < records; ++at) {
    RecordStation record = recordStation(bytes.substr(at * qsoRecordLength, qsoRecordLength));
    std::optional<std::string> call = stationCall(record.call);
    // Records left out close the gap, so a position in the result is not a record number.
    if (!call) continue;
    std::string locator =
        checkLocator(record.locator) == LocatorCheck::valid ? std::string(record.locator) : "";
    stations.push_back({std::move(*call), std::move(locator)});
  }
  return stations;
}

std::optional<ContestDate> totalsDate(const ContestKey& key, std::string_view totalsBytes) {
  ContestTotals totals;
  try {
    totals = decodeContestTotals(totalsBytes);
  } catch (const ShortFile&) {
    return std::nullopt;
  }
  std::optional<int> year = digitsValue(totals.year);
  std::optional<int> month = digitsValue(totals.month);
  std::optional<int> day = digitsValue(totals.day);
  if (!year || !month || !day || totals.year.size() != 4 || !isPlausibleDate(*year, *month, *day)) {
    return std::nullopt;
  }
  // Day and month compare as numbers, so "03" matches 3; of the year only the last character
  // counts, so 2024 fits a name ending in 4.
  if (*month != digitsValue(key.month) || *day != digitsValue(key.day) ||
      totals.year.back() != key.year.back()) {
    return std::nullopt;
  }
  return ContestDate{*year, *month, *day, true};
}

ContestDate storedLogDate(const ContestKey& key, const std::optional<ContestDate>& totalsStart,
                          long long modifiedNanoseconds) {
  if (totalsStart) return *totalsStart;
  return dateFromDecade(digitsValue(key.month).value_or(0), digitsValue(key.day).value_or(0),
                        key.year.back() - '0', modifiedNanoseconds);
}

std::optional<std::string> totalsFileBytes(const std::filesystem::path& directory,
                                           std::string_view name) {
  // A whole totals file is nine short lines.
  constexpr std::size_t frontWanted = 4096;
  std::optional<DirectoryFile> file = readableFile(directory, name);
  if (!file) return std::nullopt;
  return frontBytes(file->path, frontWanted);
}
