#include "printing/print_log_sheets.hpp"

#include <algorithm>
#include <cmath>

#include "contest/contest_log.hpp"
#include "contest/contest_totals.hpp"
#include "contest/log_figures.hpp"
#include "platform/text_file.hpp"
#include "printing/line_block.hpp"
#include "printing/log_summary_file.hpp"
#include "printing/sheet_day.hpp"
#include "printing/sheet_lines.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"

namespace {

const std::string sevenBlanks(7, ' ');

void startSheet(ProgramState& state, LineBlock& block) {
  block.add(sheetHeaderLines(state.printSetup, state.operatorData));
  block.add(columnTitleLines());
}

// The footer numbers the sheet and closes its score; the sheet goes out as
// one block.
void endSheet(ProgramState& state, LineBlock& block, bool withSummary, float qsoCount = 0) {
  SheetPrintState& run = state.sheetPrint;
  run.sheetNumber = static_cast<float>(double{run.sheetNumber} + 1);
  block.add(sheetFooterLines(state.printSetup, run, withSummary, qsoCount));
  run.sheetScore = 0;
  block.sendTo(*state.printTarget);
}

void startRun(Ui& ui) {
  SheetPrintState& run = ui.state.sheetPrint;
  ui.clearRows(8, 23);
  run.dayNumber = ui.state.printSetup.startDayNumber;
  run.midnight = MidnightPassing{};
  ui.locate(10, 25);
  ui.printLine("Stampa in corso di esecuzione ");
  // Every run, a further copy too, starts from the same blank mode so that
  // lines before the first known tone pair print alike.
  run.modeText = sevenBlanks;
  run.sheetNumber = 0;
  run.sheetScore = 0;
  run.maxQrb = 0;
  run.totalScore = 0;
  run.lastSerial = 0;
}

// The damaged-file stop: the whole and the exact record count, then the
// file's name; a key ends the program. A print file being filled is dropped,
// so an earlier run's sheets stay under its name.
Next damagedLogStop(Ui& ui, long long byteLength) {
  ProgramState& state = ui.state;
  if (state.printFile && state.printTarget == state.printFile.get()) state.printTarget = nullptr;
  state.printFile.reset();
  const std::string wholeCount = numberText(static_cast<float>(byteLength / qsoRecordLength));
  const std::string exactCount =
      numberText(static_cast<float>(static_cast<double>(byteLength) / qsoRecordLength));
  ui.locate(11, 1);
  ui.printText(wholeCount);
  ui.locate(11, 15);
  ui.printText(exactCount);
  ui.locate(11, 29);
  ui.printLine("ERRORE NEL FILE " + ui.state.contestBaseName);
  ui.waitKey();
  return {Screen::exitProgram, 1};  // an end like the other fatal stops
}

// The best QRB the notes compare with: the totals file's when it is whole and
// still true of the log, otherwise the log's own largest QRB.
std::string bestQrbText(const std::vector<QsoRecord>& records, const std::string& baseName) {
  const LogFigures figures = figuresOf(records);
  const auto totals = readContestTotalsIfWhole(contestTotalsName(baseName));
  if (totals && totalsAgreeWithLog(*totals, figures)) return totals->qrbBestText;
  return numberText(figures.qrbMax);
}

void advanceDay(SheetPrintState& run, const LogPrintSetup& setup) {
  run.dayNumber =
      nextContestDay(run.dayNumber, static_cast<int>(roundHalfEven(numberValue(setup.monthText))),
                     static_cast<int>(roundHalfEven(numberValue(setup.yearText))));
}

void followDay(SheetPrintState& run, const LogPrintSetup& setup, float timeValue) {
  if (run.midnight.startsNextDay(timeValue)) advanceDay(run, setup);
}

void followMode(SheetPrintState& run, const QsoRecord& record) {
  const float sent = numberValue(record.rstSent.substr(2, 1));
  const float received = numberValue(record.rstReceived.substr(2, 1));
  if (sent == 0 && received == 0) run.modeText = "  SSB  ";
  if (sent == 9 && received == 9) run.modeText = "  CW   ";
  if (sent == 0 && received == 9) run.modeText = " SSB/CW";
  if (sent == 9 && received == 0) run.modeText = " CW/SSB";
}

// Every distinct big square is kept, however many there are.
void countSquare(SheetPrintState& run, const QsoRecord& record) {
  const std::string square = record.locator.substr(0, 4);
  if (std::find(run.squareTable.begin(), run.squareTable.end(), square) != run.squareTable.end())
    return;
  run.squareTable.push_back(square);
  run.squareCount = static_cast<float>(run.squareTable.size());
}

std::string noteFor(float qrb, const std::string& bestText) {
  if (qrb == 0) return "DOPP.";
  return qrb == numberValue(bestText) ? " MAX." : "     ";
}

// `bestText`: the best QRB that the note "MAX." marks.
void printRecord(ProgramState& state, LineBlock& block, const QsoRecord& record,
                 const std::string& bestText) {
  SheetPrintState& run = state.sheetPrint;
  followDay(run, state.printSetup, numberValue(record.time));
  followMode(run, record);
  countSquare(run, record);
  const float qrb = numberValue(record.qrb);
  run.sheetScore = static_cast<float>(double{run.sheetScore} + qrb);
  run.totalScore = static_cast<float>(double{run.totalScore} + qrb);
  run.maxQrb = std::max(run.maxQrb, qrb);
  block.add(qsoLine(run.dayNumber, record, run.modeText, noteFor(qrb, bestText)));
  run.lastSerial = numberValue(record.rstSent.substr(3, 3));
}

// Sheets end after the serial numbers 40, 80, ... 960.
bool isSheetEnd(float serial) {
  return serial >= 40 && serial <= 960 && std::fmod(serial, 40.0F) == 0;
}

// Prints every record; false when the log ended on a full sheet, which then
// needs no blank rows.
bool printRecords(ProgramState& state, LineBlock& block, const std::vector<QsoRecord>& records,
                  const std::string& bestText) {
  SheetPrintState& run = state.sheetPrint;
  for (const QsoRecord& record : records) {
    printRecord(state, block, record, bestText);
    if (!isSheetEnd(run.lastSerial)) continue;
    if (run.lastSerial == run.recordCount) return false;
    endSheet(state, block, false);
    startSheet(state, block);
  }
  return true;
}

void fillLastSheet(SheetPrintState& run, LineBlock& block) {
  const float serial = run.lastSerial;
  if (serial >= 1 && serial <= 719 && !isSheetEnd(serial)) {
    run.fillTarget = static_cast<float>(40 * (static_cast<long>(serial) / 40 + 1));
  }
  for (double row = serial; row < run.fillTarget; ++row) block.add(blankRowLine());
}

// The run's output ends with its last line, before the further-copies
// question: a print file is renamed into place, a printer closed (a printer
// command has then ended and said how). Further copies go to the printer.
void finishPrintTarget(ProgramState& state) {
  if (state.printFile && state.printTarget == state.printFile.get()) {
    state.printFile->close();
    state.printFile.reset();
    state.printTarget = state.printer.get();
  } else if (state.printTarget != nullptr) {
    state.printTarget->close();
  }
}

}  // namespace

Next printLogSheets(Ui& ui, int) {
  ProgramState& state = ui.state;
  SheetPrintState& run = state.sheetPrint;
  startRun(ui);
  // The header goes out before the log is read, so that a failing printer
  // stops the run before the log is touched.
  LineBlock block;
  startSheet(state, block);
  block.sendTo(*state.printTarget);

  // A missing log is read as empty rather than created, so that it does not
  // turn up in the stored contest list.
  const std::string logName = onDrive(state.driveLetter, state.contestBaseName);
  long long byteLength = 0;
  if (fileExists(logName)) {
    state.contestLog.openForReading(logName);
    byteLength = state.contestLog.byteLength();
  }
  if (byteLength % qsoRecordLength != 0) {
    state.contestLog.close();
    return damagedLogStop(ui, byteLength);
  }
  const long recordCount = static_cast<long>(byteLength / qsoRecordLength);
  run.recordCount = static_cast<float>(recordCount);
  const std::vector<QsoRecord> records = readRecords(state.contestLog, recordCount);
  const bool needsFilling =
      printRecords(state, block, records, bestQrbText(records, state.contestBaseName));
  state.contestLog.close();
  if (needsFilling) fillLastSheet(run, block);
  endSheet(state, block, true, run.lastSerial);
  writeLogSummaryFile(state);
  finishPrintTarget(state);
  return {Screen::askAnotherCopy};
}
