#pragma once

#include "shell/screen.hpp"
#include "state/contest_state.hpp"

// Folds qrbLast into the totals; a strictly larger QRB makes the contact in
// hand the best one.
void addQrbToTotals(ContestState& contest);

// The contact data panel, rows 18-22 from column 43: the contact in hand
// beside the best one.
void showQsoData(Ui& ui);
