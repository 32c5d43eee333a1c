/*
 * Shows the opening pages and the main menu, and turns the operator's key into the next screen.
 * The menu is redrawn whenever a second passes without a key, which also refreshes its time and
 * date. Work on a contest starts from fresh program state.
 */
#include "shell/main_menu.hpp"

#include "shell/preface.hpp"

namespace {

// From column 50 it ends at column 74, inside the frame.
const char* const bannerText = "Contest VHF-UHF-SHF  73 !";  // 25 characters

void drawMenu(Ui& ui) {
  ui.setColour(Role::menu);
  ui.locate(20, 5);
  ui.printText(ui.clock().timeText());
  ui.locate(20, 15);
  ui.printText(ui.clock().dateText());
  const char* const items[] = {" 1 ) SCRIVI LOG                ", " 2 ) STAMPA LOG                ",
                               " 3 ) STAMPA RIEPILOGATIVO      ",
                               " 4 ) ELENCO CONTEST MEMORIZZATI"};
  int row = 5;
  for (const char* item : items) {
    ui.locate(row, 5);
    ui.printText(item);
    row += 2;
  }
  ui.setColour(Role::version);
  ui.locate(22, 50);
  ui.printText(bannerText);
  ui.setColour(Role::menu);
  ui.locate(13, 5);
  ui.printText(" 0 ) USCITA (DOS)              ");
  ui.locate(15, 5);
  ui.setColour(Role::urgentPrompt);
  ui.printText("     SCEGLI L'OPZIONE :        ");
  ui.setColour(Role::plain);
}

}  // namespace

void resetProgramState(Ui& ui) { ui.state = ProgramState{}; }

Next showStart(Ui& ui, int) {
  showPreface(ui);
  return {Screen::mainMenu};
}

Next showMainMenu(Ui& ui, int) {
  ui.drawFrame();
  ui.locate(2, 26);
  ui.printText("T R A F I L O G");
  // Covers the 8 cells where drawMenu prints the time, and lasts until this function returns.
  const RunningClock clock(ui.console(), 20, 5, 8);
  for (;;) {
    drawMenu(ui);
    Key key;
    while ((key = ui.pollKeyUntilNextSecond()).empty()) drawMenu(ui);
    if (key == "1" || key == "2" || key == "3") {
      resetProgramState(ui);
      if (key == "1") {
        // Clearing paints with the colours in force, here the plain ones drawMenu leaves, so the
        // set-up colour must come after it.
        ui.clearScreen();
        ui.setColour(Role::setUpStart);
        return {Screen::setUpContest};
      }
      return {key == "2" ? Screen::printLogSetup : Screen::summaryDialog};
    }
    if (key == "4") {
      ui.drawFrame();
      ui.locate(2, 26);
      ui.printText("ELENCO CONTEST MEMORIZZATI");
      return {Screen::storedContestList};
    }
    if (key == "0") {
      ui.clearScreen();
      return {Screen::exitProgram};
    }
    // Other keys only beep; the loop then draws the menu again.
    ui.beep();
  }
}
