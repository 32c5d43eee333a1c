#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The stages the index can be entered from; each draws its rows and all
// later stages.
enum IndexStage : int { header, box, items, quale, statsFrame, stats };

Next showIndex(Ui& ui, int stage);
