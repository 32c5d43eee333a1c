#pragma once

#include <stop_token>
#include <vector>

#include "memory/call_history.hpp"
#include "memory/drive_directories.hpp"
#include "memory/station_memory.hpp"
#include "memory/this_contest.hpp"

// The memory of the stations of earlier contests: every contest log and
// every EDI file in the drive directories and the call-history file's
// calls. A log or EDI file that cannot be read is left out; a stop request
// ends the reading early with what was read.
StationMemory buildEarlierContests(const ThisContest& contest,
                                   const std::vector<DriveDirectory>& directories,
                                   const CallHistory& history, std::stop_token stop = {});
