#pragma once

#include <string_view>

#include "shell/screen.hpp"
#include "state/contest_state.hpp"

// The QRB from the own station to a valid locator, as a contact stores it.
float qrbFromOwnStation(const ContestState& contest, std::string_view locator);

// Folds qrbLast into the totals; a strictly larger QRB makes the contact in
// hand the best one.
void addQrbToTotals(ContestState& contest);

// The contact data panel, rows 18-22 from column 43: the contact in hand
// beside the best one.
void showQsoData(Ui& ui);
