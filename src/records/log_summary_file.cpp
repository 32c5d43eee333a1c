/*
 * Writes and reads the log summary's lines through one table that pairs each field with its width.
 * Because both directions follow that table, a field keeps its line number in each. Widths are
 * applied on writing only; reading stores the values without fitting them again.
 */
#include "records/log_summary_file.hpp"

#include <array>

#include "records/number_text.hpp"
#include "records/short_file.hpp"
#include "records/text_items.hpp"

namespace {

struct SummaryLine {
  std::string LogSummary::*field;
  std::size_t width;  // 0: written as given
};

// The one place the order of the fourteen lines is written down.
constexpr std::array<SummaryLine, 14> lineOrder = {{
    {&LogSummary::stationKind, 0},
    {&LogSummary::otherOperators, 0},
    {&LogSummary::equipment, 11},
    {&LogSummary::watts, 3},
    {&LogSummary::aerial, 8},
    {&LogSummary::stationLocation, 20},
    {&LogSummary::stationProvince, 2},
    {&LogSummary::squareCount, 0},
    {&LogSummary::opName, 24},
    {&LogSummary::sheetCall, 0},
    {&LogSummary::opStreet, 16},
    {&LogSummary::opCity, 20},
    {&LogSummary::opProvince, 2},
    {&LogSummary::countries, 0},
}};

}  // namespace

std::string encodeLogSummary(const LogSummary& summary) {
  std::vector<std::string> lines;
  for (const SummaryLine& line : lineOrder) {
    // The member access binds tighter than `.*`, so this reads the field that `line.field` points
    // to.
    const std::string& value = summary.*line.field;
    // A watts value of "50" is written with one blank after it to fill its three columns; width 0
    // leaves a value at its own length.
    lines.push_back(line.width == 0 ? value : fitted(value, line.width));
  }
  return crLfText(lines);
}

LogSummary decodeLogSummary(std::string_view bytes) {
  std::vector<std::string> values = lineItems(bytes);
  // Too few values must be refused before the loop, which reads one for every entry of the table.
  if (values.size() < lineOrder.size()) throw ShortFile(values.size(), lineOrder.size());
  std::size_t lines = filledLineCount(bytes);
  if (lines > lineOrder.size()) throw ExtraLines(lines, lineOrder.size());
  LogSummary summary;
  for (std::size_t at = 0; at < lineOrder.size(); ++at) summary.*lineOrder[at].field = values[at];
  return summary;
}
