#include "archive/summary_sheet.hpp"

#include "archive/summary_sheet_lines.hpp"
#include "contest/contest_totals.hpp"
#include "platform/printer.hpp"
#include "records/contest_key.hpp"
#include "records/log_summary_file.hpp"
#include "shell/stored_file.hpp"

namespace {

const char* const place = "STAMPA RIEPILOGATIVO";

void loadCompanionFiles(ProgramState& state) {
  const SummaryAnswers& answers = state.summary;
  state.contestBaseName = contestBaseName(
      {answers.rangeLetter, answers.summaryDay, answers.summaryMonth, answers.summaryYear});
  readContestTotals(state, contestTotalsName(state.contestBaseName));
  readLogSummaryFile(state);
}

void printSheet(Ui& ui) {
  ui.clearScreen();
  ui.drawFrame();
  ui.locate(2, 20);
  ui.printLine("F O G L I O  R I E P I L O G A T I V O");
  ui.setColour(Role::text);
  ui.locate(10, 10);
  ui.printLine("Stampa in corso di esecuzione :");
  const std::unique_ptr<LineSink> printer = openPrinter(place);
  for (const std::string& line : summarySheetLines(ui.state)) printer->writeLine(line);
  printer->close(place);
}

}  // namespace

void readLogSummaryFile(ProgramState& state) {
  const LogSummary summary =
      readStoredFile(logSummaryName(state.contestBaseName), decodeLogSummary, place);
  LogPrintSetup& setup = state.printSetup;
  OperatorData& data = state.operatorData;
  setup.stationKind = summary.stationKind;
  setup.otherOperators = summary.otherOperators;
  data.equipment = summary.equipment;
  data.watts = summary.watts;
  data.aerial = summary.aerial;
  data.stationLocation = summary.stationLocation;
  data.stationProvince = summary.stationProvince;
  state.summary.squareCountText = summary.squareCount;
  data.opName = summary.opName;
  setup.sheetCall = summary.sheetCall;
  data.opStreet = summary.opStreet;
  data.opCity = summary.opCity;
  data.opProvince = summary.opProvince;
  setup.countries = summary.countries;
}

Next printSummarySheet(Ui& ui, int) {
  for (;;) {
    ui.locate(22, 10);
    ui.setColour(Role::question);
    ui.printLine("   ACCENDI LA STAMPANTE E PREMI ENTER :   ");
    ui.setColour(Role::plain);
    ui.waitKey();
    loadCompanionFiles(ui.state);
    printSheet(ui);
    ui.setColour(Role::text);
    ui.locate(10, 10);
    ui.printText("PREMI  : M=MENU   S = ALTRA COPIA :" + std::string(30, ' '));
    ui.beep();
    if (waitKeyAmong(ui, "MS") == "M") return {Screen::mainMenu};
  }
}
