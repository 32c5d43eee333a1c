#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The QRB from the own station to any typed locator; the log, the
// statistics and the QSO in hand stay as they were.
Next qrbQuery(Ui& ui, int stage);
