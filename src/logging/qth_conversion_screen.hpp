#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// Shows the WW locator of an old five-character QTH locator; nothing is
// stored.
Next qthConversion(Ui& ui, int stage);
