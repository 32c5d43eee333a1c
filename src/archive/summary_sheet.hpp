#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"
#include "state/program_state.hpp"

// Reads "<contestBaseName>.DA2" from the current directory: station kind,
// other operators, equipment, watts, aerial, station location and province,
// the square count text, name, call, street, city, province and countries.
// A missing file or a short one is the fatal stop.
void readLogSummaryFile(ProgramState& state);

// Loads the contest's two companion files and prints the 63-line summary
// sheet on the printer; "S" prints another copy, "M" goes to the main menu.
Next printSummarySheet(Ui& ui, int stage);
