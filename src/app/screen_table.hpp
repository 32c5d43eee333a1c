#pragma once

#include "shell/dispatcher.hpp"

// The function of every screen: the one place that knows every module.
ScreenFunction screenFunction(Screen screen);
