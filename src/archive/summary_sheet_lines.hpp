#pragma once

#include <string>
#include <vector>

#include "state/program_state.hpp"

// The 63 lines of the summary sheet, 78 CP437 characters each, from the
// dialog's answers, the contest totals and the log summary file as read.
std::vector<std::string> summarySheetLines(const ProgramState& state);
