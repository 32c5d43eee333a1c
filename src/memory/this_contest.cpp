/*
 * Decides whether a log belongs to this contest's start date and whether a file is this copy's own
 * log.
 */
#include "memory/this_contest.hpp"

#include <cstdlib>

bool ThisContest::holdsThisDate(const ContestKey& logKey,
                                const std::optional<ContestDate>& totals) const {
  if (logKey.day != key.day || logKey.month != key.month || key.year.empty() ||
      logKey.year.back() != key.year.back()) {
    return false;
  }
  return !totals || *totals == startDate;
}

bool ThisContest::isOwnLog(const FileFacts& facts) const {
  // Device and inode together identify a file whatever path led to it; without an own log nothing
  // matches.
  return ownLog && ownLog->device == facts.device && ownLog->inode == facts.inode;
}

ThisContest thisContest(const ContestKey& key, std::optional<FileFacts> ownLog) {
  ContestDate date{std::atoi(key.year.c_str()), std::atoi(key.month.c_str()),
                   std::atoi(key.day.c_str()), true};
  return {key, date, ownLog};
}
