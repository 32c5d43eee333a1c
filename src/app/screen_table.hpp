#pragma once

#include "shell/dispatcher.hpp"

// The one table of screens: each screen's function and Italian name. The one
// place that knows every module.
const ScreenEntry& screenEntry(Screen screen);
