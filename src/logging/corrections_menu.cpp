/*
 * Runs the corrections menu and the shared way back to it from its query screens. Each choice ends
 * the function by returning the next screen, so nothing is called from inside the loop.
 */
#include "logging/corrections_menu.hpp"

#include "logging/index_menu.hpp"
#include "logging/statistics.hpp"
#include "shell/screen_text.hpp"

namespace {

// In the colours the screen before left in force, but the way out.
const ScreenText menuTexts[] = {
    {6, 22, coloursInForce, "         - CORREZIONI -"},
    {9, 21, coloursInForce, " [ A ]  per conoscere il Qrb"},
    {10, 21, coloursInForce, " [ B ]  per conversione Qth"},
    {11, 21, coloursInForce, " [ C ]  per correggere"},
    {12, 21, Role::exitChoice, " [ M ]  per il menu principale"},
};

void drawCorrectionsMenu(Ui& ui) {
  ui.clearRows(8, 23);
  showTexts(ui, menuTexts);
  ui.setColour(Role::text);
}

}  // namespace

Next correctionsMenu(Ui& ui, int) {
  drawCorrectionsMenu(ui);
  // A refused key only beeps and asks again; the menu rows are not redrawn.
  for (;;) {
    ui.locate(14, 21);
    ui.printText("Immetti l'opzione : ");
    Key key = ui.waitKey();
    if (key == "A") return {Screen::qrbQuery};
    if (key == "B") return {Screen::qthConversion};
    // With nothing stored there is no record to correct.
    if (key == "C" && ui.state.contest.qsoNumber >= 1) return {Screen::correctQso};
    // The header stage is the earliest one, so the index redraws its frame and everything below
    // it.
    if (key == "M") return indexAt(IndexStage::header);
    ui.beep();
  }
}

Next pauseThenCorrectionsMenu(Ui& ui, const std::function<void()>& waitForKey) {
  ui.setColour(Role::text);
  ui.locate(23, 3);
  ui.printText(std::string(25, ' '));
  pressKeyPause(ui, waitForKey);
  // Clearing must come after the pause, or the result would vanish before the operator had read
  // it.
  ui.clearRows(8, 23);
  showQsoData(ui);
  ui.setColour(Role::text);
  return {Screen::correctionsMenu};
}
