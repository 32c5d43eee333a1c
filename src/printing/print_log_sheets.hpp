#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The print run of "STAMPA LOG": the contest log on the data drive as log
// sheets of 40 contacts to state.printTarget, then the log summary file and
// the further-copies menu. A log whose length is not a whole number of
// records stops the program after a key.
Next printLogSheets(Ui& ui, int stage);
