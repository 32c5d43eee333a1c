#include "export/export_error.hpp"
#include "export/stored_contest.hpp"

namespace {

constexpr std::size_t summaryLines = 14;

std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

// One value a line, as the file is written. The line is taken whole, not by
// the item reading, so that a comma in an address ("Via Roma, 5") stays in
// its field instead of pushing every later field one line down.
std::vector<std::string> lineValues(std::string_view bytes) {
  std::vector<std::string> values;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    values.push_back(trimmed(bytes.substr(0, end)));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return values;
}

}  // namespace

StoredSummary storedSummary(std::string_view bytes, std::string_view fileName) {
  std::vector<std::string> values = lineValues(bytes);
  if (values.size() < summaryLines) {
    throw ExportError(std::string(fileName) + ": file riepilogativo danneggiato, " +
                          std::to_string(values.size()) + " righe invece di 14",
                      inputStatus);
  }
  auto value = values.begin();
  StoredSummary summary;
  for (std::string* field :
       {&summary.stationKind, &summary.otherOperators, &summary.equipment, &summary.watts,
        &summary.aerial, &summary.stationLocation, &summary.stationProvince, &summary.squareCount,
        &summary.opName, &summary.sheetCall, &summary.opStreet, &summary.opCity,
        &summary.opProvince, &summary.countries}) {
    *field = *value++;
  }
  return summary;
}
