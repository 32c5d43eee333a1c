#include "export/export_error.hpp"
#include "export/stored_contest.hpp"
#include "shell/number_text.hpp"
#include "shell/text_items.hpp"

namespace {

constexpr std::size_t totalsLines = 9;

int wholeValue(const std::string& text) {
  return static_cast<int>(roundHalfEven(numberValue(text)));
}

}  // namespace

StoredTotals storedTotals(std::string_view bytes, std::string_view fileName) {
  std::string name(fileName);
  std::vector<std::string> items = textItems(bytes);
  if (items.size() < totalsLines) {
    throw ExportError(name + ": file dei totali danneggiato, " + std::to_string(items.size()) +
                          " righe invece di 9",
                      inputStatus);
  }
  StoredTotals totals;
  totals.startDate = {wholeValue(items[0]), wholeValue(items[1]), wholeValue(items[2])};
  if (!isValidDate(totals.startDate)) {
    throw ExportError(name + ": file dei totali danneggiato, data di inizio non valida",
                      inputStatus);
  }
  totals.ownCall = items[3];
  totals.ownLocator = items[4];
  totals.qrbTotal = numberValue(items[5]);
  totals.qrbBest = numberValue(items[8]);
  return totals;
}
