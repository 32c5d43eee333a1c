/*
 * Builds the bytes of the stored files from plain field values and returns them as strings,
 * without touching the disk. Fields are filled with blanks to fixed widths counted in bytes, then
 * joined directly for a log record or as CR LF lines for the other files.
 */
#include "support/stored_bytes.hpp"

#include <algorithm>

namespace {

// Adds a full width of blanks, then cuts, so short and long texts need no separate case: "I1AB" in
// 6 gets two blanks, and a longer text loses its end.
std::string leftIn(const std::string& text, std::size_t width) {
  return (text + std::string(width, ' ')).substr(0, width);
}

// The min keeps the unsigned subtraction from wrapping; a text wider than the field comes back
// whole, not cut.
std::string rightIn(const std::string& text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

// A whole number as the files write one: a blank for its sign, then its
// digits.
std::string numberLine(long value) { return " " + std::to_string(value); }

std::string crLf(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

// No line end follows: 4 + 10 + 6 + 6 + 6 + 5 makes the 37 bytes, as long as the QRB has at most
// five digits.
std::string recordBytes(const RecordFields& record) {
  return leftIn(record.time, 4) + leftIn(record.call, 10) + leftIn(record.rstSent, 6) +
         leftIn(record.rstReceived, 6) + leftIn(record.locator, 6) +
         rightIn(std::to_string(record.qrb), 5);
}

std::string totalsBytes(const TotalsFileFields& totals) {
  return crLf({totals.year, totals.month, totals.day, leftIn(totals.ownCall, 6), totals.ownLocator,
               numberLine(totals.qrbTotal), numberLine(totals.qsoCount),
               leftIn(totals.bestCall, 10), numberLine(totals.qrbBest)});
}

std::string summaryBytes(const SummaryFileFields& summary) {
  return crLf({leftIn(summary.stationKind, 8), summary.otherOperators,
               leftIn(summary.equipment, 11), summary.watts, leftIn(summary.aerial, 8),
               leftIn(summary.stationLocation, 20), summary.stationProvince, summary.squareCount,
               leftIn(summary.opName, 24), leftIn(summary.sheetCall, 10),
               leftIn(summary.opStreet, 16), leftIn(summary.opCity, 20), summary.opProvince,
               summary.countries});
}

std::string operatorBytes(const std::array<std::string, 10>& values) {
  // Matched to the values by index; with ten line ends the file is 116 + 20 = 136 bytes.
  constexpr std::array<std::size_t, 10> widths = {24, 16, 20, 2, 20, 2, 11, 10, 3, 8};
  std::string bytes;
  for (std::size_t i = 0; i < values.size(); ++i) bytes += leftIn(values[i], widths[i]) + "\r\n";
  return bytes;
}
