/*
 * Draws the menu, waits for one of its three keys and turns it into the next screen. S keeps the
 * program state, so printLogSheets can run again on the same contest, while N clears it first.
 */
#include "printing/another_copy.hpp"

#include "shell/main_menu.hpp"

namespace {

const char* const place = "STAMPA LOG";

void drawMenu(Ui& ui) {
  ui.drawFrame();
  ui.locate(2, 32);
  ui.printLine("STAMPA LOG");
  ui.locate(6, 10);
  ui.printText("Un'altra copia   [ S / N / Q ]  ?  ");
  const ScopedColour colour(ui, Role::copiesMenu);
  ui.locate(12, 5);
  ui.printLine("S = ALTRA COPIA SOLO SU STAMPANTE");
  ui.locate(14, 5);
  ui.printLine("N = MENU PRINCIPALE (restart programma)");
  ui.locate(16, 5);
  ui.printLine("Q = FINE PROGRAMMA ( torna al DOS )");
}

}  // namespace

Next askAnotherCopy(Ui& ui, int) {
  drawMenu(ui);
  const Key key = waitKeyAmong(ui, "SNQ");
  if (key == "S") {
    ProgramState& state = ui.state;
    // The printer is opened by the set-up; opening it here covers a state
    // that reached this menu some other way.
    if (!state.printer) state.printer = openPrinter(place);
    // The target is a plain pointer into the printer that the state owns, so it is set again after
    // the printer may have been opened here.
    state.printTarget = state.printer.get();
    ui.locate(6, 3);
    ui.printLine(Ui::blankLine);
    ui.locate(15, 15);
    return {Screen::printLogSheets};
  }
  if (key == "N") {
    resetProgramState(ui);
    return {Screen::start};
  }
  // Only Q is left once S and N have returned.
  ui.printLine();
  ui.printLine();
  ui.clearScreen();
  return {Screen::exitProgram};
}
