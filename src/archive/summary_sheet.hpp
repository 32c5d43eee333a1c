#pragma once

#include <string_view>

#include "records/log_summary_file.hpp"
#include "shell/next_screen.hpp"
#include "shell/screen.hpp"
#include "state/program_state.hpp"

// Reads "<baseName>.DA2" from the current directory. A missing file or a
// short one is the fatal stop.
LogSummary readLogSummaryFile(std::string_view baseName);

// Loads the contest's two companion files and prints the 63-line summary
// sheet on the printer; "S" prints another copy, "M" goes to the main menu.
Next printSummarySheet(Ui& ui, int stage);
