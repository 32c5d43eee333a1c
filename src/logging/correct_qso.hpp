#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "CORREZIONI": fetches a stored QSO by its progressive number, lets the
// operator change its time, call, reports and locator, and stores it again
// in its place with the QRB and the statistics brought up to date. Enter
// alone at the number goes back to the index with nothing changed.
Next correctQso(Ui& ui, int stage);
