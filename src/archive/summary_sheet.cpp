/*
 * Finds a contest's two companion files from the dialog's answers, lays out the summary sheet and
 * sends it to the printer. state.summary must be filled in first, as the base name of both files
 * is put together from its range letter, day, month and year. Each copy goes through the whole
 * path again, from reading the files to opening and closing the printer.
 */
#include "archive/summary_sheet.hpp"

#include "archive/summary_sheet_lines.hpp"
#include "contest/contest_totals.hpp"
#include "platform/printer.hpp"
#include "records/contest_key.hpp"
#include "records/log_summary_file.hpp"
#include "shell/stored_file.hpp"

namespace {

// The sheet's lines from the contest's two companion files, the totals file
// read first.
std::vector<std::string> sheetOfStoredContest(ProgramState& state) {
  const SummaryAnswers& answers = state.summary;
  state.contestBaseName = contestBaseName(
      {answers.rangeLetter, answers.summaryDay, answers.summaryMonth, answers.summaryYear});
  const ContestTotals totals = readContestTotals(contestTotalsName(state.contestBaseName));
  return summarySheetLines(totals, readLogSummaryFile(state.contestBaseName), answers);
}

void printSheet(Ui& ui, const std::vector<std::string>& lines) {
  ui.clearScreen();
  ui.drawFrame();
  ui.locate(2, 20);
  ui.printLine("F O G L I O  R I E P I L O G A T I V O");
  ui.setColour(Role::text);
  ui.locate(10, 10);
  ui.printLine("Stampa in corso di esecuzione :");
  const std::unique_ptr<LineSink> printer = openPrinter();
  for (const std::string& line : lines) printer->writeLine(line);
  printer->close();
}

}  // namespace

LogSummary readLogSummaryFile(std::string_view baseName) {
  return readStoredFile(logSummaryName(baseName), decodeLogSummary);
}

Next printSummarySheet(Ui& ui, int) {
  for (;;) {
    ui.locate(22, 10);
    ui.setColour(Role::question);
    ui.printLine("   ACCENDI LA STAMPANTE E PREMI ENTER :   ");
    ui.setColour(Role::plain);
    ui.waitKey();
    // The lines are built before printSheet starts, so a file that cannot be read stops the
    // program before the printer is opened.
    printSheet(ui, sheetOfStoredContest(ui.state));
    ui.setColour(Role::text);
    ui.locate(10, 10);
    ui.printText("PREMI  : M=MENU   S = ALTRA COPIA :" + std::string(30, ' '));
    ui.beep();
    if (waitKeyAmong(ui, "MS") == "M") return {Screen::mainMenu};
  }
}
