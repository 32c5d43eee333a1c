#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// Main-menu key "4", entered with the frame and its title drawn: the contest
// log files of the current directory, VHF first and in descending order, one
// colour per band, 17 rows a page. Back to the main menu.
Next listStoredContests(Ui& ui, int stage);
