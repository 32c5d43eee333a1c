#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// QSO entry, contact after contact, until "M" at the call.
Next enterQso(Ui& ui, int stage);
