#pragma once

#include <optional>

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The output-destination menu, written in the colours in force. Printer (1)
// and print file (2) come back empty, the print file then being the print
// target; option 3 hands over to the further-copies menu and option 0 saves
// the log summary file and goes back to the main menu.
std::optional<Next> chooseOutput(Ui& ui);
