/*
 * Leads from the preface to the main menu and turns one key there into the next screen. The menu
 * is redrawn each time a second passes without a key, which keeps the time and date running.
 * Before returning, showMainMenu prepares the display, and for some choices the program state,
 * that the next screen starts from.
 */
#include "shell/main_menu.hpp"

#include "shell/preface.hpp"
#include "shell/screen_text.hpp"

namespace {

// The menu's fixed lines; the cursor waits after the last one.
const ScreenText menuTexts[] = {
    {5, 5, Role::menu, " 1 ) SCRIVI LOG                "},
    {7, 5, Role::menu, " 2 ) STAMPA LOG                "},
    {9, 5, Role::menu, " 3 ) STAMPA RIEPILOGATIVO      "},
    {11, 5, Role::menu, " 4 ) ELENCO CONTEST MEMORIZZATI"},
    {22, 50, Role::version, "Contest VHF-UHF-SHF  73 !"},
    {13, 5, Role::menu, " 0 ) USCITA (DOS)              "},
    {15, 5, Role::urgentPrompt, "     SCEGLI L'OPZIONE :        "},
};

void drawMenu(Ui& ui) {
  ui.setColour(Role::menu);
  // Time and date come before the fixed texts: showTexts leaves the cursor after the last one,
  // which must be the prompt.
  ui.locate(20, 5);
  ui.printText(ui.clock().timeText());
  ui.locate(20, 15);
  ui.printText(ui.clock().dateText());
  showTexts(ui, menuTexts);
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
  const RunningClock clock(ui.console(), 20, 5, 8);
  for (;;) {
    drawMenu(ui);
    Key key;
    while ((key = ui.pollKeyUntilNextSecond()).empty()) drawMenu(ui);
    if (key == "1" || key == "2" || key == "3") {
      resetProgramState(ui);
      if (key == "1") {
        // The blanks take the plain colours drawMenu left; the set-up colours apply only to what
        // is printed afterwards.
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
    ui.beep();
  }
}
