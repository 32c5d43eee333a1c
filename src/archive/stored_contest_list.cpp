#include "archive/stored_contest_list.hpp"

#include "platform/text_file.hpp"
#include "records/text_items.hpp"
#include "shell/directory_listing.hpp"
#include "shell/text_item_reader.hpp"

namespace {

const char* const place = "listStoredContests";
constexpr int firstListRow = 6;
constexpr int pauseRow = 23;

// A contest log file's row: an eight-character name whose first apostrophe
// is its fourth character, after a band letter.
bool isContestRow(const std::string& item) {
  if (item.empty() || std::string_view("VUS").find(item[0]) == std::string_view::npos) return false;
  if (item.find('\'') != 3) return false;
  return item.size() >= 8 && item.substr(0, 8).find(' ') == std::string::npos;
}

int bandColour(char bandLetter) {
  if (bandLetter == 'V') return 15;
  return bandLetter == 'U' ? 14 : 13;
}

void pageIfFull(Ui& ui) {
  if (ui.console().cursorRow != pauseRow) return;
  ui.locate(pauseRow, 50);
  ui.setColour(31, 1);
  ui.printLine(" << Premi un tasto >> ");
  ui.setColour(15, 0);
  ui.waitKey();
  ui.clearRows(firstListRow, pauseRow);
  ui.locate(firstListRow, 3);
}

}  // namespace

Next listStoredContests(Ui& ui, int) {
  std::string sorted = sortedListing(directoryListing("*."));
  std::string header = listingHeader(sorted, place);

  ui.locate(5, 5);
  ui.setColour(15, 4);
  ui.printText("  " + header);
  ui.printLine("  ");
  ui.setColour(15, 0);

  TextItemReader reader(textItems(sorted), place);
  while (!reader.atEnd()) {
    std::string item = reader.next();
    if (!isContestRow(item)) continue;
    ui.setColour(bandColour(item[0]), 0);
    ui.locate(ui.console().cursorRow, 3);
    ui.printLine(item);
    pageIfFull(ui);
  }
  pressKeyPause(ui);
  deleteListingFiles(place);
  ui.setColour(15, 0);
  return {Screen::mainMenu};
}
