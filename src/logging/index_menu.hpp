#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// The stages the index can be entered from; each draws its rows and all
// later stages. nextContact, after a stored contact, draws the statistics
// frame and the statistics and goes straight on to QSO entry.
enum class IndexStage { header, box, items, quale, statsFrame, stats, nextContact };

// The index, entered from `stage`.
constexpr Next indexAt(IndexStage stage) { return {Screen::index, static_cast<int>(stage)}; }

Next showIndex(Ui& ui, int stage);
