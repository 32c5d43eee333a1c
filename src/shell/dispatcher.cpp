#include "shell/dispatcher.hpp"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "platform/fatal_stop.hpp"

int runScreens(Ui& ui, ScreenLookup lookup, Next first) {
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
  return next.stage;
}

// On the rows after the cursor, moved up as far as it takes to stay above
// the frame's bottom row: the stop never scrolls the screen.
void showFatalStop(Ui& ui, const std::string& text, const std::string& screenName) {
  ui.setColour(Role::plain);
  std::vector<std::string> rows;
  const std::string said = text + " in " + screenName;
  for (std::size_t at = 0; at < said.size(); at += screenColumns)
    rows.push_back(said.substr(at, screenColumns));
  rows.push_back("Premere un tasto per tornare al sistema");
  const int lastRow = screenRows - 2;  // the frame's bottom row is the next one
  int row = std::min(ui.console().cursorRow + 1, lastRow + 1 - static_cast<int>(rows.size()));
  for (const std::string& shown : rows) {
    ui.locate(row++, 1);
    ui.printText(shown);
  }
  ui.readKey();
}
