/*
 * Runs the program as one loop in which each screen's result picks the next, and turns a fatal
 * stop or exhausted memory into a message and exit status 1.
 */
#include "shell/dispatcher.hpp"

#include <new>

#include "platform/fatal_stop.hpp"

int runScreens(Ui& ui, ScreenLookup lookup, Next first) {
  // Changes only once a screen has returned, so both handlers still find in it the screen that
  // threw.
  Next next = first;
  try {
    while (next.screen != Screen::exitProgram) next = lookup(next.screen).function(ui, next.stage);
  } catch (const FatalStop& stop) {
    // The operator knows the screen, not the operation that failed in it.
    showFatalStop(ui, stop.text, lookup(next.screen).name);
    return 1;
  } catch (const std::bad_alloc&) {
    showFatalStop(ui, "Memoria esaurita", lookup(next.screen).name);
    return 1;
  }
  return 0;
}

void showFatalStop(Ui& ui, const std::string& text, const std::string& place) {
  ui.setColour(Role::plain);
  ui.printLine();
  ui.printLine(text + " in " + place);
  ui.printLine("Premere un tasto per tornare al sistema");
  ui.readKey();
}
