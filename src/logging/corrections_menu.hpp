#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "- CORREZIONI -": A the QRB query, B the QTH conversion, C the correction
// of a stored QSO (refused with a beep while nothing is stored), M back to
// the index.
Next correctionsMenu(Ui& ui, int stage);

// The end of the QRB query and of the QTH conversion: the pause, the QSO in
// hand shown again, back to the corrections menu.
Next pauseThenCorrectionsMenu(Ui& ui, const std::function<void()>& waitForKey = {});
