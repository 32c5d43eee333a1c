/*
 * Starts the build of the station memory and shows its answers for the call being entered.
 * Everything hangs off state.stationRecall: the build, the logs of the other bands, and the facts
 * and bands found for the last call. showStationFacts fills in those last two and
 * showLocatorWarning reads them, so for each contact the facts must be looked up before the
 * warning. Until the build is ready the lookups draw nothing.
 */
#include "logging/station_memory_screen.hpp"

#include "logging/station_lines.hpp"
#include "memory/station_call.hpp"
#include "memory/station_recall.hpp"
#include "platform/drives.hpp"

namespace {

// Row 9 from column 3 up to column 78, inside the frame.
constexpr int stationRow = 9;
constexpr int stationColumn = 3;
constexpr std::size_t stationWidth = 76;

// The text in its colour, the rest of the row blank in the colours in force,
// as the entry's rows are cleared: an unchanged cell costs the terminal
// nothing.
void showStationRow(Ui& ui, const std::string& text) {
  // The cut to 76 also keeps the subtraction below from wrapping: both sizes are unsigned.
  const std::string shown = text.substr(0, stationWidth);
  ui.locate(stationRow, stationColumn);
  {
    const ScopedColour colour(ui, Role::stationMemory);
    ui.printText(shown);
  }
  ui.printText(std::string(stationWidth - shown.size(), ' '));
}

// The memory once its build is done, else none: a call typed before shows
// nothing.
const StationMemory* readyMemory(const ProgramState& state) {
  return state.stationRecall ? state.stationRecall->build.ready() : nullptr;
}

}  // namespace

void startStationMemory(ProgramState& state, bool noticeWanted) {
  const ContestState& contest = state.contest;
  ContestKey key{contest.bandName.substr(0, 1), contest.startDay, contest.startMonth,
                 contest.startYear};
  ThisContest current = thisContest(key, fileFacts(hostPath(contest.contestFileName)));
  std::vector<DriveDirectory> directories = knownDriveDirectories();
  // Created once and then reused; a later start replaces the other bands' logs and starts the
  // build again in the same object.
  if (!state.stationRecall) state.stationRecall = std::make_unique<StationRecall>();
  StationRecall& recall = *state.stationRecall;
  recall.otherBands = OtherBandLogs(current, directories);
  recall.build.start({current, directories, callHistoryFromEnvironment(), noticeWanted});
}

void blankStationRow(Ui& ui) {
  ui.locate(stationRow, stationColumn);
  ui.printText(std::string(stationWidth, ' '));
}

void showCallsHolding(Ui& ui, std::string_view typed) {
  const StationMemory* memory = readyMemory(ui.state);
  if (memory == nullptr) return;
  // With no match the text is empty and the whole row is blanked, which removes the matches of the
  // previous keystroke.
  showStationRow(ui, callsHoldingText(memory->callsHolding(typed)));
}

void showStationFacts(Ui& ui) {
  if (!ui.state.stationRecall) return;
  StationRecall& recall = *ui.state.stationRecall;
  // Cleared before any early return, so that the warning for this contact cannot compare against
  // the station of the one before.
  recall.facts.reset();
  recall.bands.clear();
  const StationMemory* memory = readyMemory(ui.state);
  if (memory == nullptr) return;
  std::optional<std::string> call = stationCall(ui.state.contest.qso.call);
  if (!call) return;
  // Refreshed before the lookup, so that find works on the logs as they are now and not as they
  // were at the set-up.
  recall.otherBands.refresh();
  recall.bands = recall.otherBands.find(*call);
  recall.facts = memory->find(*call);
  std::string text = knownStationText(recall.facts, recall.bands, ui.state.contest.ownLocator);
  // Similar calls are only a fallback, for a call with neither facts nor another band.
  if (text.empty()) text = similarCallsText(memory->similarCalls(*call));
  showStationRow(ui, text);
}

void showLocatorWarning(Ui& ui) {
  // A ready memory implies that stationRecall exists, so the dereference below needs no test of
  // its own.
  if (readyMemory(ui.state) == nullptr) return;
  const StationRecall& recall = *ui.state.stationRecall;
  std::optional<std::string> warning =
      locatorWarningText(ui.state.contest.qso.locator, recall.facts, recall.bands);
  if (!warning) return;
  ui.locate(13, 43);
  const ScopedColour colour(ui, Role::locatorWarning);
  ui.printText(*warning);
}

bool stationMemoryBuilding(const ProgramState& state) {
  return state.stationRecall && readyMemory(state) == nullptr;
}

void showCallHistoryNotice(Ui& ui) {
  if (!ui.state.stationRecall) return;
  std::optional<CallHistoryNotice> notice = ui.state.stationRecall->build.takeNotice();
  if (!notice || *notice == CallHistoryNotice::none) return;
  ui.beep();
  ui.locate(15, 3);
  const ScopedColour colour(ui, Role::logNotice);
  ui.printText(callHistoryNoticeText(*notice));
  // Remembered so that blankCallHistoryNotice clears row 15 only when a notice stands there, and
  // leaves it alone on other key presses.
  ui.state.stationRecall->noticeShown = true;
}

void blankCallHistoryNotice(Ui& ui) {
  if (!ui.state.stationRecall || !ui.state.stationRecall->noticeShown) return;
  ui.locate(15, 3);
  ui.printText(Ui::blankLine);
  ui.state.stationRecall->noticeShown = false;
}
