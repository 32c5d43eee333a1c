#include "logging/index_menu.hpp"

#include <string>

#include "contest/contest_log.hpp"
#include "logging/station_memory_screen.hpp"
#include "platform/cp437.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"
#include "shell/screen_text.hpp"

namespace {

// One row of the entry area, within the frame.
const char* const existingLogNoticeText =
    "File già con QSO: 3 = Restore; 4 = Fine, sposta il file o cambia directory";

// With a corner at each end, 38 cells span columns 21 to 60 and 74 cells span columns 3 to 78; the
// sides drawn elsewhere rely on these widths.
const std::string doubleLine38(38, '\xCD');
const std::string doubleLine74(74, '\xCD');

void drawHeader(Ui& ui) {
  const ContestState& contest = ui.state.contest;
  ui.drawFrame();
  ui.locate(2, 2);
  ui.setColour(Role::text);
  ui.printText("                     TRAFILOG  -  " + contest.ownCall + "   -   " +
               contest.ownLocator + "   -              ");
  ui.locate(2, 16);
  const ScopedColour colour(ui, Role::bandTitle);
  ui.printText(contest.bandName);
}

// The 18 blanks clear columns 3 to 20 and leave the cursor at 21, where the left corner has to
// stand above the side drawn by drawItems.
void drawBox(Ui& ui) {
  ui.locate(5, 3);
  ui.printText(std::string(18, ' '));
  ui.setColour(Role::box);
  ui.printText("\xC9" + doubleLine38 + "\xBB");
}

// "[", the key text, "]", the label; the brackets red.
void drawMenuLine(Ui& ui, int row, const char* keyText, const char* label, Role role) {
  ui.locate(row, 30);
  ui.setColour(Role::box);
  ui.printText("[");
  ui.setColour(role);
  ui.printText(keyText);
  ui.setColour(Role::box);
  ui.printText("]");
  ui.setColour(role);
  ui.printText(label);
  ui.setColour(Role::box);
}

// The box's title row and its bottom.
const ScreenText boxTitle[] = {
    {6, 21, Role::box, "║"},
    {6, 35, Role::text, "I N D I C E              "},
    {6, 60, Role::box, "║"},
    {7, 21, Role::box, "╚══════════════════════════════════════╝"},
};

void drawItems(Ui& ui) {
  showTexts(ui, boxTitle);
  drawMenuLine(ui, 9, " 1 ", " Input Qso", Role::text);
  drawMenuLine(ui, 10, " 2 ", " Ricerche/Correzioni", Role::text);
  // Blinking while a restore is still possible, dark blue once it is not.
  drawMenuLine(ui, 11, " 3 ", " Restore Dati",
               !ui.state.contest.restoreBlocked ? Role::restoreOffered : Role::restoreBlocked);
  drawMenuLine(ui, 12, " 4 ", " Fine", Role::text);
}

// The maximum, its blank and "Km" from column 70; a five-digit maximum
// drops the blank so that "Km" stops short of the box's side at column 78.
std::string maximumText(float qrbMax) {
  constexpr std::size_t room = 8;
  std::string text = numberText(qrbMax) + " Km";
  // The blank is third from the end. Nine characters become eight without it, which fills columns
  // 70 to 77.
  if (text.size() > room) text.erase(text.size() - 3, 1);
  return text.substr(0, room);
}

void drawStatsFrame(Ui& ui) {
  ui.locate(16, 3);
  ui.setColour(Role::box);
  ui.printText("\xC9" + doubleLine74 + "\xBB");
}

void drawStats(Ui& ui) {
  const ContestState& contest = ui.state.contest;
  const struct {
    const char* label;
    float value;
  } rows[] = {{"   Qrb totale :", contest.qrbTotal},  {"   Qrb medio  :", contest.qrbAverage},
              {"   Qrb max    :", contest.qrbMax},    {"   Qrb ultimo :", contest.qrbLast},
              {"   Qso numero :", contest.qsoNumber}, {"   Qso doppi  :", contest.dupeCount}};
  // Six rows from 17 end at 22, just above the bottom edge on row 23; a seventh would run into it.
  int row = 17;
  for (const auto& statsRow : rows) {
    ui.locate(row, 3);
    ui.setColour(Role::box);
    ui.printText("\xBA");
    ui.setColour(Role::text);
    ui.printText(statsRow.label);
    ui.printNumber(statsRow.value);
    // Wipes the digits a longer number may have left here.
    ui.printText("     ");
    ui.setColour(Role::box);
    ui.locate(row, 40);
    ui.printText("\xBA");
    ui.locate(row, 78);
    ui.printText("\xBA");
    ++row;
  }
  ui.locate(23, 3);
  ui.printText("\xC8" + doubleLine74 + "\xBC");
  // The junctions replace one cell of each edge at column 40, so they are printed after the edges.
  ui.locate(16, 40);
  ui.printText("\xCB");
  ui.locate(23, 40);
  ui.printText("\xCA");
  ui.locate(17, 43);
  ui.setColour(Role::text);
  ui.printText("DATI QSO:  ULTIMO:     MAX:");
  ui.printText(maximumText(contest.qrbMax));
}

// Contacts of an earlier session are in the file and no restore has run: a
// new contact would overwrite record 1.
bool holdsUnrestoredContacts(Ui& ui) {
  return !ui.state.contest.restoreBlocked && contestRecordCount(ui.state) > 0;
}

void showUnrestoredNotice(Ui& ui) {
  ui.beep();
  ui.locate(13, 3);
  const ScopedColour colour(ui, Role::logNotice);
  // Converted before it is fitted, so that one byte is one cell when the 75 columns are counted.
  ui.printText(fitted(cp437(existingLogNoticeText), 75));
}

// How often the wait looks for the end of the station memory's build, whose
// notice it shows; only while the build runs, a moment after the set-up.
constexpr int buildLookMilliseconds = 20;

Key waitAtIndex(Ui& ui) {
  if (stationMemoryBuilding(ui.state)) return ui.console().waitKeyFor(buildLookMilliseconds);
  return ui.pollKeyUntilNextMinute();  // the clock shows no seconds
}

Next waitForChoice(Ui& ui) {
  const HiddenCursor noField(ui.console());  // the menu is chosen by one key
  const RunningClock clock(ui.console(), 9, 8, 5);
  for (;;) {
    showUtcClock(ui);
    showCallHistoryNotice(ui);
    Key key = waitAtIndex(ui);
    if (key.empty()) continue;
    blankCallHistoryNotice(ui);
    float value = numberValue(key);
    if (value == 1 && holdsUnrestoredContacts(ui)) {
      showUnrestoredNotice(ui);
    } else if (value == 1) {
      return {Screen::qsoEntry};
    } else if (value == 2) {
      return {Screen::correctionsMenu};
    } else if (value == 3) {
      return {Screen::restoreData};
    } else if (value == 4) {
      return {Screen::endOfWork};
    } else {
      ui.beep();
    }
  }
}

// Entered at quale, for example, it draws row 14, the statistics frame and the figures, and leaves
// the header and the items alone. The order of the cases is the order of drawing.
void drawFrom(Ui& ui, IndexStage stage) {
  switch (stage) {
    case IndexStage::header:
      drawHeader(ui);
      [[fallthrough]];
    case IndexStage::box:
      drawBox(ui);
      [[fallthrough]];
    case IndexStage::items:
      drawItems(ui);
      [[fallthrough]];
    case IndexStage::quale:
      drawMenuLine(ui, 14, " ? ", " QUALE", Role::text);
      [[fallthrough]];
    case IndexStage::statsFrame:
      drawStatsFrame(ui);
      [[fallthrough]];
    case IndexStage::stats:
    default:
      drawStats(ui);
  }
}

}  // namespace

Next showIndex(Ui& ui, int stage) {
  const auto from = static_cast<IndexStage>(stage);
  // Caught before the general drawFrom call, where nextContact has no case of its own and would
  // draw the figures without their frame.
  if (from == IndexStage::nextContact) {
    drawFrom(ui, IndexStage::statsFrame);
    return {Screen::qsoEntry};
  }
  drawFrom(ui, from);
  return waitForChoice(ui);
}
