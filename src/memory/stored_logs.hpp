#pragma once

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

// The start date of the contest a log of this name holds: its totals
// file's when that is whole and names the same day, month and year digit;
// otherwise the name's day and month in the year the decade rule gives for
// the log's modification time.
ContestDate storedLogDate(const ContestKey& key, std::optional<std::string_view> totalsBytes,
                          long long modifiedNanoseconds);

// The date a whole totals file gives for this name, if it gives one.
std::optional<ContestDate> totalsDate(const ContestKey& key, std::string_view totalsBytes);
