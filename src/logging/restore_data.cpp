#include "logging/restore_data.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "contest/contest_log.hpp"
#include "contest/contest_totals.hpp"
#include "contest/log_figures.hpp"
#include "logging/index_menu.hpp"
#include "logging/set_up_answers.hpp"
#include "logging/station_memory_screen.hpp"
#include "logging/statistics.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/screen_text.hpp"

namespace {

const ScreenText restoreTitle{6, 22, coloursInForce, "             RESTORE DATI"};
const ScreenText alreadyInMemory{14, 22, Role::highlight, "     I DATI SONO GIA' IN MEMORIA      "};
const ScreenText floppyRequest{12, 20, coloursInForce, "Inserisci il disco nel drive : "};
const ScreenText floppyKeys[] = {
    {19, 30, coloursInForce, "[ P ] rosegue; "},
    {21, 30, coloursInForce, "[Esc]  torna all'indice"},
};

Next refuseRestore(Ui& ui) {
  showText(ui, alreadyInMemory);
  ui.printLine();
  ui.setColour(Role::box);
  ui.beep();
  ui.beep();
  // Seen before it is blanked, without taking a key meant for the index.
  ui.showFor(1000);
  ui.locate(14, 3);
  ui.printLine(Ui::blankLine);
  ui.locate(14, 3);
  return indexAt(IndexStage::quale);
}

// The floppy prompt: true for "P", false for Esc.
bool floppyInserted(Ui& ui, char drive) {
  showText(ui, floppyRequest);
  ui.printText(std::string(1, drive));
  ui.printLine(":");
  showTexts(ui, floppyKeys);
  ui.printLine();
  return waitKeyAmong(ui, "P\x1b") == "P";
}

// Statistics, worked calls and the QSO in hand from the log. Duplicates are
// counted first, so the average folded in with each counted record is taken
// over the whole log's counted contacts.
// Returns the records read, each once.
// Records at the end that hold no whole contact (a power cut in the middle
// of a store) are not taken: the next contact is stored over them.
std::vector<QsoRecord> rebuildFromLog(ProgramState& state, std::string& note) {
  ContestState& contest = state.contest;
  const long stored = contestRecordCount(state);
  long count = std::min<long>(stored, workedCallsCapacity);
  std::vector<QsoRecord> records = readRecords(state.contestLog, count, "readQsoRecord");
  if (stored > count) note = "Letti i primi " + std::to_string(count) + " QSO del log";
  long dropped = 0;
  while (!records.empty() && !holdsWholeContact(records.back())) {
    records.pop_back();
    ++dropped;
  }
  count -= dropped;
  if (dropped > 0)
    note = "Scartati " + std::to_string(dropped) + " record non interi in fondo al log";
  contest.qsoNumber = static_cast<float>(count);
  for (long n = 1; n <= count; ++n) {
    contest.workedCalls[n - 1] = records[n - 1].call;
    if (numberValue(records[n - 1].qrb) == 0) contest.dupeCount = contest.dupeCount + 1;
  }
  for (const QsoRecord& record : records) {
    contest.qrbLast = numberValue(record.qrb);
    if (contest.qrbLast == 0) continue;
    takeInHand(contest, record);
    addQrbToTotals(contest);
  }
  if (count > 0) {
    takeInHand(contest, records.back());
    contest.qrbLast = numberValue(records.back().qrb);
  }
  return records;
}

// The best contact is the log's own unless a whole totals file agrees with
// the log; a missing, short or long file, or one whose identity lines the
// set-up would refuse, leaves the identity of the set-up.
void takeSavedTotals(ProgramState& state, const std::vector<QsoRecord>& records,
                     std::string& note) {
  ContestState& contest = state.contest;
  LogFigures figures = setBestFromRecords(contest, records);
  contest.qrbTotal = figures.qrbTotal;
  std::optional<ContestTotals> totals =
      readContestTotalsIfWhole(contestTotalsName(state.contestBaseName), &note);
  if (!totals || !holdsSetUpIdentity(*totals)) return;
  takeTotalsIdentity(contest, *totals);
  if (totalsAgreeWithLog(*totals, figures)) {
    contest.maxQso.call = totals->bestCallText;
    contest.qrbMax = numberValue(totals->qrbBestText);
  }
}

}  // namespace

Next restoreData(Ui& ui, int) {
  ProgramState& state = ui.state;
  ContestState& contest = state.contest;
  if (contest.restoreBlocked) return refuseRestore(ui);
  ui.clearRows(8, 23);
  showText(ui, restoreTitle);
  char drive = static_cast<char>(std::toupper(
      static_cast<unsigned char>(state.driveLetter.empty() ? ' ' : state.driveLetter[0])));
  if ((drive == 'A' || drive == 'B') && !floppyInserted(ui, drive)) {
    ui.clearRows(8, 23);
    ui.locate(5, 3);
    return indexAt(IndexStage::box);
  }
  ui.clearRows(12, 23);
  std::string note;
  const std::vector<QsoRecord> records = rebuildFromLog(state, note);
  state.contestBaseName = contest.contestFileName;
  std::string totalsNote;
  takeSavedTotals(state, records, totalsNote);
  if (note.empty()) note = totalsNote;
  if (!note.empty()) {
    ui.locate(12, 22);
    ui.printLine(note);
  }
  // The totals may have given the contest another start year.
  startStationMemory(state, false);
  ui.beep();
  contest.nextRstSent = static_cast<float>(590001.0 + contest.qsoNumber);
  contest.restoreBlocked = true;
  ui.locate(14, 22);
  ui.printText(std::string(4, ' '));
  ui.printNumber(contest.qsoNumber);
  ui.printLine("  Nominativi in memoria     ");
  ui.locate(20, 3);
  ui.printLine(Ui::blankLine);
  pressKeyPause(ui);
  ui.clearRows(12, 22);
  showQsoData(ui);
  contest.defaultRstReceived = 590000;
  return indexAt(IndexStage::items);
}
