#include "logging/qth_conversion_screen.hpp"

#include <string>

#include "locator/qth_locator.hpp"
#include "logging/corrections_menu.hpp"
#include "shell/screen_text.hpp"

namespace {

const ScreenText conversionTitle{15, 21, Role::question, "CONVERSIONE QTH--->WW-LOC."};
const ScreenText qthQuestion{17, 21, coloursInForce, "QUALE ERA IL QTH :  *****"};
const ScreenText newLocatorLabel{19, 21, coloursInForce, "IL NUOVO LOCATORE E':  "};

// Asks until five characters with a fifth the small-square table knows. A
// refused answer is blanked, so no tail of it stands after the asterisks.
QthPosition askQth(Ui& ui) {
  for (;;) {
    showText(ui, qthQuestion);
    ui.locate(17, 39);
    if (auto position = qthToPosition(ui.readLine(""))) return *position;
    ui.beep();
    ui.locate(17, 41);
    ui.printText(std::string(39, ' '));
  }
}

}  // namespace

Next qthConversion(Ui& ui, int) {
  showText(ui, conversionTitle);
  ui.setColour(Role::text);
  QthPosition position = askQth(ui);
  showText(ui, newLocatorLabel);
  ui.setColour(Role::highlight);
  ui.printText(positionToLocator(position.latitude, position.longitude));
  ui.printLine(" ");
  return pauseThenCorrectionsMenu(ui);
}
