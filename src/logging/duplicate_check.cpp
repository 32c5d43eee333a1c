#include "logging/duplicate_check.hpp"

#include <algorithm>
#include <string>

#include "logging/qso_entry.hpp"
#include "logging/statistics.hpp"
#include "records/number_text.hpp"

namespace {

void showMatch(Ui& ui, long earlier) {
  ui.locate(12, 21);
  ui.setColour(31, 1);
  ui.printText(" GIA' COLLEGATO ");
  ui.locate(12, 37);
  ui.printText(": Qso n.");
  ui.printNumber(static_cast<float>(earlier));
  ui.setColour(15, 0);
  ui.locate(14, 21);
  ui.printText("INSERIRE UGUALMENTE NEL LOG ( S / N ) ? ");
}

}  // namespace

DuplicateAnswer checkDuplicate(Ui& ui, long lastRecord, long skipRecord) {
  ContestState& contest = ui.state.contest;
  long last = std::min<long>(lastRecord, workedCallsCapacity);
  for (long i = 1; i <= last; ++i) {
    if (i == skipRecord || contest.workedCalls[i - 1] != contest.qsoCall) continue;
    contest.dupeFlag = 1;
    showMatch(ui, i);
    if (waitKeyAmong(ui, "SN") == "N") {
      ui.clearRows(8, 15);
      contest.dupeFlag = 0;
      return DuplicateAnswer::abandon;
    }
    ui.locate(14, 3);
    ui.printText(std::string(70, ' '));
    ui.locate(12, 10);
    ui.printText(std::string(65, ' '));
  }
  ui.locate(14, 3);
  return DuplicateAnswer::goOn;
}

Next storeDuplicate(Ui& ui) {
  ContestState& contest = ui.state.contest;
  ui.locate(9, 15);
  ui.printText("IL QSO RIMANE INSERITO MA NON VIENE CONTEGGIATO :");
  contest.dupeFlag = 0;
  contest.qrbLast = 0;
  contest.dupeCount += 1;
  showQsoData(ui);
  // Confirmed with "S": on disk before the key that only acknowledges it.
  writeContact(ui.state);
  ui.beep();
  ui.locate(15, 55);
  ui.setColour(31, 2);
  ui.printText("    Premi ENTER :    ");
  ui.waitKey();
  return showNextContact(ui);
}
