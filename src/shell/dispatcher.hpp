#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

using ScreenFunction = Next (*)(Ui& ui, int stage);

// A row of the screen table: the screen, its function (none for
// exitProgram, which the dispatcher never runs) and its Italian name, the
// words the operator knows it by.
struct ScreenEntry {
  Screen screen;
  ScreenFunction function;
  const char* name;
};

using ScreenLookup = const ScreenEntry& (*)(Screen screen);

// Runs screens from `first` until one returns exitProgram. A fatal stop shows
// its text and, as its place, the Italian name of the screen it happened in,
// waits for a key and ends the run. Returns the program's exit status: the
// stage exitProgram came with (0 after "USCITA", 1 after the damaged-log
// stop of the print run), 1 after a fatal stop.
int runScreens(Ui& ui, ScreenLookup lookup, Next first);

// The fatal stop's screen: the text and the screen's name on a new row, then
// "Premere un tasto per tornare al sistema" and a key.
void showFatalStop(Ui& ui, const std::string& text, const std::string& screenName);
