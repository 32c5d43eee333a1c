#pragma once

#include "state/program_state.hpp"

// Writes "<contestBaseName>.DA2" in the current directory: the fourteen lines
// the summary sheet reads back.
void writeLogSummaryFile(ProgramState& state);
