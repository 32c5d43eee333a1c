#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The menu after every print run: "S" one more copy on the printer, "N" the
// program's start again with the state cleared, "Q" the end of the program.
Next askAnotherCopy(Ui& ui, int stage);
