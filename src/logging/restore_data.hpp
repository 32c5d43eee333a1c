#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "Restore Dati": rebuilds the statistics, the worked calls and the QSO in
// hand from the open contest log, so that logging goes on with the next
// number. Refused once it has run or a contact has reached its reports.
Next restoreData(Ui& ui, int stage);
