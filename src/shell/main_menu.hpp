#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The preface pages, then the main menu.
Next showStart(Ui& ui, int stage);

// The main menu with its running clock. Keys 1-3 reset the program state
// before their function; 4 lists the stored contests without a reset; 0
// ends the program.
Next showMainMenu(Ui& ui, int stage);

// Resets every program value and closes every file; the screen stays.
void resetProgramState(Ui& ui);
