#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "SCRIVI LOG": who, where, when, which band and drive; opens the contest log
// file and goes to the index. Entered after the main-menu reset.
Next setUpContest(Ui& ui, int stage);
