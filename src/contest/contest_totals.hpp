#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/contest_totals_file.hpp"
#include "state/contest_state.hpp"

// What a scan of the whole log gives, to tell whether a totals file is
// still true of it.
struct LogFigures {
  long records = 0;
  float qrbTotal = 0;
  float qrbMax = 0;
  long firstMaxRecord = 0;  // 0 when no record has a QRB above 0
};

// The file's nine items, or nothing when it is missing, shorter or longer;
// for a longer one `damage`, when given, gets the text that says so.
std::optional<ContestTotals> readContestTotalsIfWhole(std::string_view dosName,
                                                      std::string* damage = nullptr);

// Whether a whole totals file agrees with the log: line 7 is the record
// count, line 6 the total and line 9 the largest QRB of the log.
[[nodiscard]] bool totalsAgreeWithLog(const ContestTotals& totals, const LogFigures& figures);

// Lines 1 to 5 into the contest identity.
void takeTotalsIdentity(ContestState& contest, const ContestTotals& totals);

// Writes the nine lines beside the open contest log file.
void writeContestTotals(const ContestState& contest);

// The totals file `dosName`; a missing or short file is the fatal stop.
[[nodiscard]] ContestTotals readContestTotals(std::string_view dosName);
