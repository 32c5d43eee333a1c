#include "shell/dispatcher.hpp"

#include "platform/fatal_stop.hpp"

int runScreens(Ui& ui, ScreenLookup lookup, Next first) {
  Next next = first;
  try {
    while (next.screen != Screen::exitProgram) next = lookup(next.screen)(ui, next.stage);
  } catch (const FatalStop& stop) {
    showFatalStop(ui, stop.text, stop.place);
    return 1;
  }
  return 0;
}

void showFatalStop(Ui& ui, const std::string& text, const std::string& place) {
  ui.setColour(7, 0);
  ui.printLine();
  ui.printLine(text + " in " + place);
  ui.printLine("Premere un tasto per tornare al sistema");
  ui.readKey();
}
