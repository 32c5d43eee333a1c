/*
 * Turns contest totals into the lines of their file and back. Both directions walk the same table
 * of member pointers, so reordering it changes writing and reading together, and files already
 * written would then be read into the wrong fields.
 */
#include "records/contest_totals_file.hpp"

#include <array>

#include "records/short_file.hpp"
#include "records/text_items.hpp"

namespace {

// The one place the order of the nine lines is written down.
constexpr std::array<std::string ContestTotals::*, 9> lineOrder = {
    &ContestTotals::year,         &ContestTotals::month,        &ContestTotals::day,
    &ContestTotals::ownCall,      &ContestTotals::ownLocator,   &ContestTotals::qrbTotalText,
    &ContestTotals::qsoCountText, &ContestTotals::bestCallText, &ContestTotals::qrbBestText};

}  // namespace

std::string encodeContestTotals(const ContestTotals& totals) {
  std::vector<std::string> lines;
  for (std::string ContestTotals::*field : lineOrder) lines.push_back(totals.*field);
  return crLfText(lines);
}

ContestTotals decodeContestTotals(std::string_view bytes) {
  std::vector<std::string> items = textItems(bytes);
  // This check keeps items[at] in range in the loop below.
  if (items.size() < lineOrder.size()) throw ShortFile(items.size(), lineOrder.size());
  std::size_t lines = filledLineCount(bytes);
  // Surplus is judged by lines, not items: a tenth item is ignored as long as the line count stays
  // within nine.
  if (lines > lineOrder.size()) throw ExtraLines(lines, lineOrder.size());
  ContestTotals totals;
  for (std::size_t at = 0; at < lineOrder.size(); ++at) totals.*lineOrder[at] = items[at];
  return totals;
}
