#include "logging/store_contact.hpp"

#include <string>

#include "contest/contest_log.hpp"
#include "logging/frequency_log.hpp"
#include "logging/index_menu.hpp"
#include "logging/station_memory_screen.hpp"
#include "logging/statistics.hpp"
#include "records/number_text.hpp"

namespace {

// The record, then its frequency line: both on disk before the next key.
void writeContact(Ui& ui) {
  ContestState& contest = ui.state.contest;
  contest.qso.qrb = qrbField(contest.qrbLast);
  long number = roundHalfEven(contest.qsoNumber);
  if (number >= 1 && number <= workedCallsCapacity)
    contest.workedCalls[number - 1] = contest.qso.call;
  contest.nextRstSent += 1;
  writeQsoRecord(ui.state, number, contest.qso);
  recordFrequency(ui, number, contest.qso);
}

Next showNextContact(Ui& ui) {
  ui.clearRows(8, 15);
  ui.setColour(Role::box);
  return indexAt(IndexStage::nextContact);
}

}  // namespace

Next storeContact(Ui& ui) {
  writeContact(ui);
  return showNextContact(ui);
}

Next storeDuplicate(Ui& ui) {
  ContestState& contest = ui.state.contest;
  blankStationRow(ui);  // the station memory's text gives way
  ui.locate(9, 15);
  ui.printText("IL QSO RIMANE INSERITO MA NON VIENE CONTEGGIATO :");
  contest.dupeFlag = false;
  contest.qrbLast = 0;
  contest.dupeCount += 1;
  showQsoData(ui);
  // Confirmed with "S": on disk before the key that only acknowledges it.
  writeContact(ui);
  ui.beep();
  ui.locate(15, 55);
  ui.setColour(Role::keptDuplicate);
  ui.printText("    Premi ENTER :    ");
  ui.waitKey();
  return showNextContact(ui);
}
