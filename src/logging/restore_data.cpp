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
#include "platform/file_io.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "records/qso_record.hpp"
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

// Records at the end that hold no whole contact (a power cut in the middle
// of a store) are not taken: the next contact is stored over them.
long wholeCount(const std::vector<QsoRecord>& records) {
  long count = static_cast<long>(records.size());
  while (count > 0 && !holdsWholeContact(records[static_cast<std::size_t>(count - 1)])) --count;
  return count;
}

// The mirror log's records, as many as the table holds; none when it cannot
// be read.
std::vector<QsoRecord> mirrorRecords(const MirrorLog& mirror) {
  std::string bytes;
  std::vector<QsoRecord> records;
  if (readAllBytes(mirror.logPath(), bytes) != 0) return records;
  for (std::size_t at = 0; at + qsoRecordLength <= bytes.size() &&
                           records.size() < static_cast<std::size_t>(workedCallsCapacity);
       at += qsoRecordLength)
    records.push_back(parseQsoRecord(bytes.substr(at, qsoRecordLength)));
  return records;
}

// The log's whole records, or the mirror's when it holds more; the one that
// holds fewer is brought level: the log before the next contact is stored,
// the mirror by its worker.
std::vector<QsoRecord> takenRecords(ProgramState& state, std::string& note) {
  const long stored = contestRecordCount(state);
  long count = std::min<long>(stored, workedCallsCapacity);
  std::vector<QsoRecord> records = readRecords(state.contestLog, count);
  if (stored > count) note = "Letti i primi " + std::to_string(count) + " QSO del log";
  const long whole = wholeCount(records);
  if (whole < count)
    note = "Scartati " + std::to_string(count - whole) + " record non interi in fondo al log";
  records.resize(static_cast<std::size_t>(whole));
  if (!state.mirror) return records;
  std::vector<QsoRecord> copy = mirrorRecords(*state.mirror);
  copy.resize(static_cast<std::size_t>(wholeCount(copy)));
  if (copy.size() > records.size()) {
    for (std::size_t n = records.size(); n < copy.size(); ++n)
      state.recordsTheLogLacks.emplace_back(static_cast<long>(n + 1), formatQsoRecord(copy[n]));
    note = "Dati presi dalla copia di sicurezza";
    return copy;
  }
  for (std::size_t n = copy.size(); n < records.size(); ++n)
    state.mirror->write(static_cast<long>(n + 1), formatQsoRecord(records[n]));
  return records;
}

// Statistics, worked calls and the QSO in hand from the records taken.
// Duplicates are counted first, so the average folded in with each counted
// record is taken over the whole log's counted contacts.
void rebuildFrom(ContestState& contest, const std::vector<QsoRecord>& records) {
  const long count = static_cast<long>(records.size());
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
}

// The last three contacts taken, to check against the paper.
void showLastContacts(Ui& ui, const std::vector<QsoRecord>& records) {
  const std::size_t shown = std::min<std::size_t>(records.size(), 3);
  for (std::size_t i = 0; i < shown; ++i) {
    const std::size_t at = records.size() - shown + i;
    const QsoRecord& record = records[at];
    ui.locate(16 + static_cast<int>(i), 22);
    ui.printText(lastCharacters(std::to_string(at + 1), 3) + "  " + record.time + "  " +
                 record.call + "  " + record.locator);
  }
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
  const std::vector<QsoRecord> records = takenRecords(state, note);
  rebuildFrom(contest, records);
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
  showLastContacts(ui, records);
  ui.locate(20, 3);
  ui.printLine(Ui::blankLine);
  pressKeyPause(ui);
  ui.clearRows(12, 22);
  showQsoData(ui);
  contest.defaultRstReceived = 590000;
  return indexAt(IndexStage::items);
}
