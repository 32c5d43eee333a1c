/*
 * Reads an EDI log in two steps: a pass over the lines finds the start date and gathers the QSO
 * lines, then each gathered line that holds a date and a call becomes a contact. The QSO lines
 * wait because their two-digit years need the start year. Lines and fields are views into the
 * caller's bytes, while a contact keeps its own strings.
 */
#include "memory/edi_contacts.hpp"

#include <cstdlib>

#include "locator/locator.hpp"
#include "memory/station_call.hpp"
#include "records/number_text.hpp"

namespace {

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    std::size_t end = line.find(';');
    // The text after the last semicolon is a field too, even when empty: "a;b;" gives three.
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

// The QSO line's "YYMMDD" in the century that puts it nearest the start.
std::optional<ContestDate> qsoDate(std::string_view text, int startYear) {
  if (text.size() != 6) return std::nullopt;
  std::optional<ContestDate> date = eightDigitDate("20" + std::string(text));
  if (!date) return std::nullopt;
  int yearInCentury = date->year % 100;
  // Start 1998 and "02" give 1902 at first; 2002 is then 4 years off instead of 96 and wins.
  int best = startYear / 100 * 100 + yearInCentury;
  for (int candidate : {best - 100, best + 100}) {
    if (std::abs(candidate - startYear) < std::abs(best - startYear)) best = candidate;
  }
  date->year = best;
  if (!isPlausibleDate(date->year, date->month, date->day)) return std::nullopt;
  return date;
}

std::string checkedLocator(std::string_view text) {
  std::string locator = upperCased(text);
  return locator.size() == 6 && checkLocator(locator) == LocatorCheck::valid ? locator
                                                                             : std::string();
}

}  // namespace

EdiContacts parseEdiContacts(std::string_view bytes) {
  EdiContacts log;
  bool inRecords = false;
  std::vector<std::string_view> qsoLines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      // Compared without the closing bracket, as a count may follow the name; any other section
      // header ends the records.
      inRecords = line.substr(0, 11) == "[QSORecords";
    } else if (inRecords) {
      qsoLines.push_back(line);
    } else if (line.substr(0, 6) == "TDate=" && !log.startDate) {
      // A date that does not parse leaves startDate empty, so a later TDate line can still set it.
      log.startDate = eightDigitDate(line.substr(6, 8));
    }
  }
  // Without a start date the two-digit years are read around the present
  // century.
  const int startYear = log.startDate ? log.startDate->year : 2000;
  for (std::string_view line : qsoLines) {
    std::vector<std::string_view> fields = fieldsOf(line);
    // The locator in field 9 is the highest field read below.
    if (fields.size() < 10) continue;
    std::optional<ContestDate> date = qsoDate(fields[0], startYear);
    std::optional<std::string> call = stationCall(fields[2]);
    if (!date || !call) continue;
    log.contacts.push_back({*date, std::move(*call), checkedLocator(fields[9])});
  }
  return log;
}
