#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "STAMPA LOG", first step: the printer kind, then the sheet data into
// LogPrintSetup and contestBaseName; the printer is opened as the print
// target. "S" at the confirmation goes on to the operator data, "N" clears
// the state and starts the program again.
Next printLogSetup(Ui& ui, int stage);

// The band in blinking yellow at row 2, column 45; leaves colour 15 on 0.
void showBandTitle(Ui& ui);

// Band letter, day, apostrophe, month, apostrophe, last digit of the year:
// V05'11'6 for VHF, 05, 11, 1996.
std::string formContestBaseName(const LogPrintSetup& setup);
