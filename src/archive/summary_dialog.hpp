#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "STAMPA RIEPILOGATIVO": resets the program state, finds the current drive
// and asks the contest's date, category, band, receiver and altitude for the
// summary sheet. "N" at the confirmation starts it over.
Next summaryDialog(Ui& ui, int stage);
