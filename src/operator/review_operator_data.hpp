#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The ten operator values one below the other, each to keep or replace;
// "S" goes on, "R" stores the changes in operatorFileName first, "N" goes
// back to the operator data entry.
Next reviewOperatorData(Ui& ui, int stage);

// The data drive of the contest log file, the floppy reminder, the output
// menu and the go-ahead: "P" starts the print run, Esc starts the program
// again.
Next chooseDataDrive(Ui& ui);
