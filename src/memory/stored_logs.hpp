#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/contest_date.hpp"
#include "records/contest_key.hpp"

// The most records a contest log holds.
inline constexpr std::size_t storedLogCapacity = 600;

struct LoggedStation {
  std::string call;
  std::string locator;  // six characters, or none when the record's is damaged
};

// The stations of a contest log's bytes, in record order: whole records
// only, at most 600; a record whose call holds bytes no call can hold is
// left out.
std::vector<LoggedStation> loggedStations(std::string_view bytes);

// The date a whole totals file gives for a log of this name: its start
// date when it names the same day, month and year digit.
std::optional<ContestDate> totalsDate(const ContestKey& key, std::string_view totalsBytes);

// The start date of the contest a log of this name holds: the date of its
// totals file (totalsDate) when that gives one; otherwise the name's day
// and month in the year the decade rule gives for the log's modification
// time.
ContestDate storedLogDate(const ContestKey& key, const std::optional<ContestDate>& totalsStart,
                          long long modifiedNanoseconds);

// The front of the totals file of that name in the directory, when it is a
// regular file that can be read.
std::optional<std::string> totalsFileBytes(const std::filesystem::path& directory,
                                           std::string_view name);
