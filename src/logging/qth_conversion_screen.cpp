#include "logging/qth_conversion_screen.hpp"

#include <string>

#include "locator/qth_locator.hpp"
#include "logging/corrections_menu.hpp"

namespace {

// Asks until five characters with a fifth the small-square table knows. A
// refused answer is blanked, so no tail of it stands after the asterisks.
QthPosition askQth(Ui& ui) {
  for (;;) {
    ui.locate(17, 21);
    ui.printText("QUALE ERA IL QTH :  *****");
    ui.locate(17, 39);
    if (auto position = qthToPosition(ui.readLine(""))) return *position;
    ui.beep();
    ui.locate(17, 41);
    ui.printText(std::string(39, ' '));
  }
}

}  // namespace

Next qthConversion(Ui& ui, int) {
  ui.setColour(Role::question);
  ui.locate(15, 21);
  ui.printLine("CONVERSIONE QTH--->WW-LOC.");
  ui.setColour(Role::text);
  QthPosition position = askQth(ui);
  ui.locate(19, 21);
  ui.printText("IL NUOVO LOCATORE E':  ");
  ui.setColour(Role::highlight);
  ui.printText(positionToLocator(position.latitude, position.longitude));
  ui.printLine(" ");
  return pauseThenCorrectionsMenu(ui);
}
