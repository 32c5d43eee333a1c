#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "Fine": after "S" closes the log, shows the count, leaves the ".BAK" copy
// and the ".DA1" totals and goes to the main menu; "N" goes back to the
// index statistics with the contest running.
Next endOfWork(Ui& ui, int stage);
