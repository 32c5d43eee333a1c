#include "archive/summary_sheet.hpp"

#include "archive/summary_sheet_lines.hpp"
#include "logging/contest_totals.hpp"
#include "platform/printer.hpp"
#include "shell/number_text.hpp"
#include "shell/text_items.hpp"

namespace {

const char* const place = "STAMPA RIEPILOGATIVO";

void loadCompanionFiles(ProgramState& state) {
  const SummaryAnswers& answers = state.summary;
  state.contestBaseName = answers.rangeLetter + answers.summaryDay + "'" + answers.summaryMonth +
                          "'" + lastCharacters(answers.summaryYear, 1);
  state.companionFileName = state.contestBaseName + ".DA1";
  readContestTotals(state, false);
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
  TextItemReader reader(state.contestBaseName + ".DA2", place);
  LogPrintSetup& setup = state.printSetup;
  OperatorData& data = state.operatorData;
  for (std::string* item :
       {&setup.stationKind, &setup.otherOperators, &data.equipment, &data.watts, &data.aerial,
        &data.stationLocation, &data.stationProvince, &state.summary.squareCountText, &data.opName,
        &setup.sheetCall, &data.opStreet, &data.opCity, &data.opProvince, &setup.countries}) {
    *item = reader.next();
  }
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
