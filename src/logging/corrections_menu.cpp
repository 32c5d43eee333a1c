#include "logging/corrections_menu.hpp"

#include "logging/index_menu.hpp"
#include "logging/statistics.hpp"

namespace {

void drawCorrectionsMenu(Ui& ui) {
  ui.clearRows(8, 23);
  ui.locate(6, 22);
  ui.printText(std::string(9, ' '));
  ui.printLine("- CORREZIONI -");
  ui.locate(9, 21);
  ui.printLine(" [ A ]  per conoscere il Qrb");
  ui.locate(10, 21);
  ui.printLine(" [ B ]  per conversione Qth");
  ui.locate(11, 21);
  ui.printLine(" [ C ]  per correggere");
  ui.setColour(Role::exitChoice);
  ui.locate(12, 21);
  ui.printLine(" [ M ]  per il menu principale");
  ui.setColour(Role::text);
}

}  // namespace

Next correctionsMenu(Ui& ui, int) {
  drawCorrectionsMenu(ui);
  for (;;) {
    ui.locate(14, 21);
    ui.printText("Immetti l'opzione : ");
    Key key = ui.waitKey();
    if (key == "A") return {Screen::qrbQuery};
    if (key == "B") return {Screen::qthConversion};
    // With nothing stored there is no record to correct.
    if (key == "C" && ui.state.contest.qsoNumber >= 1) return {Screen::correctQso};
    if (key == "M") return indexAt(IndexStage::header);
    ui.beep();
  }
}

Next pauseThenCorrectionsMenu(Ui& ui, const std::function<void()>& waitForKey) {
  ui.setColour(Role::text);
  ui.locate(23, 3);
  ui.printText(std::string(25, ' '));
  pressKeyPause(ui, waitForKey);
  ui.clearRows(8, 23);
  showQsoData(ui);
  ui.setColour(Role::text);
  return {Screen::correctionsMenu};
}
