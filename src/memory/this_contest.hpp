#pragma once

#include <optional>

#include "memory/contest_date.hpp"
#include "platform/directory_scan.hpp"
#include "records/contest_key.hpp"

// The contest this copy logs: its log is not an earlier contest, and the
// logs of its start date on the other bands are the other copies'.
struct ThisContest {
  ContestKey key;  // band letter, two-digit day and month, four-digit year
  ContestDate startDate;
  std::optional<FileFacts> ownLog;

  // Whether a log of this name holds a contest of this start date: its
  // day, month and year digit are this contest's and its whole totals file,
  // if it has one, names this start date. A log being written has no
  // totals file, and its age says nothing of a year typed at the set-up.
  bool holdsThisDate(const ContestKey& logKey, const std::optional<ContestDate>& totals) const;
  bool isOwnLog(const FileFacts& facts) const;
};

ThisContest thisContest(const ContestKey& key, std::optional<FileFacts> ownLog);
