/*
 * Asks where the print run goes and tells the caller whether to go on. An empty result means
 * printing continues to printTarget; a Next names the screen to show instead. Choosing the file
 * changes printTarget first, while choosing the printer leaves it as it was.
 */
#include "printing/output_menu.hpp"

#include "printing/log_summary_file.hpp"
#include "records/contest_key.hpp"
#include "shell/main_menu.hpp"
#include "shell/screen_text.hpp"

namespace {

void redirectToPrintFile(Ui& ui) {
  ProgramState& state = ui.state;
  std::string fileName = printCopyName(onDrive(state.driveLetter, state.contestBaseName));
  state.printFile = createPrintFile(fileName);
  // printTarget only borrows the pointer that printFile holds, so it is set again whenever
  // printFile is replaced.
  state.printTarget = state.printFile.get();
  ui.setColour(Role::fileNotice);
  ui.locate(20, 10);
  ui.printText("STAMPA REINDIRIZZATA SU FILE :");
  ui.printLine(fileName);
  ui.setColour(Role::plain);
}

// In the colours the print set-up leaves in force.
const ScreenText outputTexts[] = {
    {5, 10, coloursInForce, "1 ) STAMPA SU STAMPANTE"},
    {7, 10, coloursInForce, "2 ) STAMPA SU FILE"},
    {9, 10, coloursInForce, "3 ) MENU SUCCESSIVO DI STAMPA"},
    {11, 10, coloursInForce, "0 ) MENU DI STAMPALOG"},
    {15, 10, coloursInForce, "SCEGLI L'OPZIONE:"},
};

}  // namespace

std::optional<Next> chooseOutput(Ui& ui) {
  showTexts(ui, outputTexts);
  // The cursor waits at the start of the row under the question.
  ui.locate(16, 1);
  const Key key = waitKeyAmong(ui, "1230");
  if (key == "1") return std::nullopt;
  if (key == "2") {
    redirectToPrintFile(ui);
    return std::nullopt;
  }
  if (key == "3") return Next{Screen::askAnotherCopy};
  // Only "0" gets here. The summary is written before the reset because it needs the state the
  // reset clears.
  writeLogSummaryFile(ui.state);
  resetProgramState(ui);
  ui.beep();
  return Next{Screen::mainMenu};
}
