/*
 * Searches the worked calls in record order and questions the operator at each match. After an S
 * the search continues, so a call stored three times can ask three times; an N ends it at once.
 */
#include "logging/duplicate_check.hpp"

#include <algorithm>
#include <string>

namespace {

void showMatch(Ui& ui, long earlier) {
  ui.locate(12, 21);
  ui.setColour(Role::duplicateWarning);
  ui.printText(" GIA' COLLEGATO ");
  ui.locate(12, 37);
  ui.printText(": Qso n.");
  ui.printNumber(static_cast<float>(earlier));
  ui.setColour(Role::text);
  ui.locate(14, 21);
  ui.printText("INSERIRE UGUALMENTE NEL LOG ( S / N ) ? ");
  ui.beep();
}

}  // namespace

DuplicateAnswer checkDuplicate(Ui& ui, std::string_view call, long lastRecord, long skipRecord) {
  ContestState& contest = ui.state.contest;
  long last = std::min<long>(lastRecord, workedCallsCapacity);
  for (long i = 1; i <= last; ++i) {
    // Record numbers start at 1 and the table at 0, so record 3 is workedCalls[2].
    if (i == skipRecord || contest.workedCalls[i - 1] != call) continue;
    contest.dupeFlag = true;
    showMatch(ui, i);
    if (waitKeyAmong(ui, "SN") == "N") {
      ui.clearRows(8, 15);
      contest.dupeFlag = false;
      return DuplicateAnswer::abandon;
    }
    ui.locate(14, 3);
    ui.printText(std::string(70, ' '));
    ui.locate(12, 10);
    ui.printText(std::string(65, ' '));
  }
  ui.locate(14, 3);
  // Without a match dupeFlag keeps its value from before the call, so correctQso clears it first.
  return DuplicateAnswer::goOn;
}
