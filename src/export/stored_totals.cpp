/*
 * Turns the contest totals file from lines of text into typed values. decodedTotals reports a
 * wrong number of lines as an ExportError, then storedTotals converts the date, checks it and only
 * then fills in the rest. The call and the locator are copied as decoded, without a check here.
 */
#include "export/export_error.hpp"
#include "export/stored_contest.hpp"
#include "records/contest_totals_file.hpp"
#include "records/number_text.hpp"
#include "records/short_file.hpp"

namespace {

int wholeValue(const std::string& text) {
  return static_cast<int>(roundHalfEven(numberValue(text)));
}

ContestTotals decodedTotals(std::string_view bytes, const std::string& name) {
  try {
    return decodeContestTotals(bytes);
  } catch (const ExtraLines&) {
    throw ExportError(extraLinesText(name), inputStatus);
  } catch (const ShortFile& shortFile) {
    throw ExportError(name + ": file dei totali danneggiato, " + std::to_string(shortFile.found) +
                          " righe invece di 9",
                      inputStatus);
  }
}

}  // namespace

StoredTotals storedTotals(std::string_view bytes, std::string_view fileName) {
  std::string name(fileName);
  const ContestTotals stored = decodedTotals(bytes, name);
  StoredTotals totals;
  totals.startDate = {wholeValue(stored.year), wholeValue(stored.month), wholeValue(stored.day)};
  // The check sees the converted whole numbers, not the text of the lines, and it must stay ahead
  // of the return so that no caller receives an invalid start date.
  if (!isValidDate(totals.startDate)) {
    throw ExportError(name + ": file dei totali danneggiato, data di inizio non valida",
                      inputStatus);
  }
  totals.ownCall = stored.ownCall;
  totals.ownLocator = stored.ownLocator;
  totals.qrbTotal = numberValue(stored.qrbTotalText);
  totals.qrbBest = numberValue(stored.qrbBestText);
  return totals;
}
