/*
 * Shows the contest logs of the current directory, a page at a time. The sorted listing is split
 * into items, those not shaped like a log name are skipped, and the console's cursor row serves as
 * the page counter. The listing files are deleted after the closing pause.
 */
#include "archive/stored_contest_list.hpp"

#include "platform/text_file.hpp"
#include "records/text_items.hpp"
#include "shell/directory_listing.hpp"
#include "shell/text_item_reader.hpp"

namespace {

// Names fill rows 6 to 22; row 23 is left for the pause prompt.
constexpr int firstListRow = 6;
constexpr int pauseRow = 23;

// A contest log file's row: an eight-character name whose first apostrophe
// is its fourth character, after a band letter.
bool isContestRow(const std::string& item) {
  if (item.empty() || std::string_view("VUS").find(item[0]) == std::string_view::npos) return false;
  if (item.find('\'') != 3) return false;
  return item.size() >= 8 && item.substr(0, 8).find(' ') == std::string::npos;
}

Role bandRole(char bandLetter) {
  if (bandLetter == 'V') return Role::vhfContest;
  return bandLetter == 'U' ? Role::uhfContest : Role::shfContest;
}

// Runs after each printed name, so a page filled by the last name pauses here and again at the
// closing pause.
void pageIfFull(Ui& ui) {
  if (ui.console().cursorRow != pauseRow) return;
  ui.locate(pauseRow, 50);
  ui.setColour(Role::keyPause);
  ui.printLine(" << Premi un tasto >> ");
  ui.setColour(Role::text);
  ui.waitKey();
  ui.clearRows(firstListRow, pauseRow);
  ui.locate(firstListRow, 3);
}

}  // namespace

Next listStoredContests(Ui& ui, int) {
  std::string sorted = sortedListing(directoryListing("*."));
  std::string header = listingHeader(sorted);

  // Printing the header on row 5 leaves the cursor on row 6, where the first name goes.
  ui.locate(5, 5);
  {
    const ScopedColour colour(ui, Role::keyBar);
    ui.printText("  " + header);
    ui.printLine("  ");
  }

  TextItemReader reader(textItems(sorted));
  while (!reader.atEnd()) {
    std::string item = reader.next();
    if (!isContestRow(item)) continue;
    ui.setColour(bandRole(item[0]));
    ui.locate(ui.console().cursorRow, 3);
    ui.printLine(item);
    pageIfFull(ui);
  }
  pressKeyPause(ui);
  deleteListingFiles();
  ui.setColour(Role::text);
  return {Screen::mainMenu};
}
