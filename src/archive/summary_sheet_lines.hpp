#pragma once

#include <string>
#include <vector>

#include "records/contest_totals_file.hpp"
#include "records/log_summary_file.hpp"
#include "state/summary_answers.hpp"

// The 63 lines of the summary sheet, 78 CP437 characters each: the
// contest's totals file and log summary file as read, and the dialog's
// answers.
std::vector<std::string> summarySheetLines(const ContestTotals& totals, const LogSummary& summary,
                                           const SummaryAnswers& answers);
