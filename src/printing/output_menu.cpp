/*
 * Shows the output choices and turns the key into either an empty result, which lets the caller go
 * on, or the next screen. The choice of destination travels through the state's printTarget, which
 * printLogSheets later writes to and closes.
 */
#include "printing/output_menu.hpp"

#include "printing/log_summary_file.hpp"
#include "records/contest_key.hpp"
#include "shell/main_menu.hpp"

namespace {

const char* const place = "STAMPA LOG";

void redirectToPrintFile(Ui& ui) {
  ProgramState& state = ui.state;
  std::string fileName = printCopyName(onDrive(state.driveLetter, state.contestBaseName));
  state.printFile = createPrintFile(fileName, place);
  // The state owns the file through printFile; printTarget only points at it, so it must not
  // outlive it.
  state.printTarget = state.printFile.get();
  ui.setColour(Role::fileNotice);
  ui.locate(20, 10);
  ui.printText("STAMPA REINDIRIZZATA SU FILE :");
  ui.printLine(fileName);
  ui.setColour(Role::plain);
}

}  // namespace

std::optional<Next> chooseOutput(Ui& ui) {
  ui.locate(5, 10);
  ui.printLine("1 ) STAMPA SU STAMPANTE");
  ui.locate(7, 10);
  ui.printLine("2 ) STAMPA SU FILE");
  ui.locate(9, 10);
  ui.printLine("3 ) MENU SUCCESSIVO DI STAMPA");
  ui.locate(11, 10);
  ui.printLine("0 ) MENU DI STAMPALOG");
  ui.locate(15, 10);
  ui.printLine("SCEGLI L'OPZIONE:");
  const Key key = waitKeyAmong(ui, "1230");
  // The target stays as it was, the printer that printLogSetup opened.
  if (key == "1") return std::nullopt;
  if (key == "2") {
    redirectToPrintFile(ui);
    return std::nullopt;
  }
  if (key == "3") return Next{Screen::askAnotherCopy};
  // Saved before the reset, which would clear the data it is built from.
  writeLogSummaryFile(ui.state);
  resetProgramState(ui);
  ui.beep();
  return Next{Screen::mainMenu};
}
