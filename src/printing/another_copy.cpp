#include "printing/another_copy.hpp"

#include "shell/main_menu.hpp"
#include "shell/screen_text.hpp"

namespace {

const ScreenText menuTexts[] = {
    {2, 32, coloursInForce, "STAMPA LOG"},
    {6, 10, coloursInForce, "Un'altra copia   [ S / N / Q ]  ?  "},
    {12, 5, Role::copiesMenu, "S = ALTRA COPIA SOLO SU STAMPANTE"},
    {14, 5, Role::copiesMenu, "N = MENU PRINCIPALE (restart programma)"},
    {16, 5, Role::copiesMenu, "Q = FINE PROGRAMMA ( torna al DOS )"},
};

void drawMenu(Ui& ui) {
  ui.drawFrame();
  showTexts(ui, menuTexts);
  // The cursor waits at the start of the row under the last choice.
  ui.locate(17, 1);
}

}  // namespace

Next askAnotherCopy(Ui& ui, int) {
  drawMenu(ui);
  const Key key = waitKeyAmong(ui, "SNQ");
  if (key == "S") {
    ProgramState& state = ui.state;
    // The printer is opened by the set-up; opening it here covers a state
    // that reached this menu some other way.
    if (!state.printer) state.printer = openPrinter();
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
  ui.printLine();
  ui.printLine();
  ui.clearScreen();
  return {Screen::exitProgram};
}
