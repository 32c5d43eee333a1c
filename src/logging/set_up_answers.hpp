#pragma once

#include <string>
#include <string_view>

#include "records/contest_totals_file.hpp"

// What the contest set-up takes as its answers, shared with the restore,
// which takes a totals file's identity only when the set-up could have
// written it.

// Upper-cased; an entry shorter than two characters counts as empty.
std::string setUpEntry(std::string_view typed);

// The entry (see setUpEntry) as the own call: empty, or only letters, digits
// and "/"; it is then cut to its six characters.
[[nodiscard]] bool isAcceptableOwnCall(const std::string& entry);
// The entry as the own locator: a valid locator of at most six characters
// (the index header and the totals file have room for no more), and no
// comma, which the totals file's line reading would split.
[[nodiscard]] bool isAcceptableOwnLocator(const std::string& entry);

// The start date as typed: a day of one or two digits, 1 to 31, a month
// of one or two digits, 1 to 12, a year of four digits in the accepted range.
[[nodiscard]] bool isAcceptableStartDay(const std::string& day);
[[nodiscard]] bool isAcceptableStartMonth(const std::string& month);
[[nodiscard]] bool isAcceptableStartYear(const std::string& year);

// Whether lines 1 to 5 of a totals file are answers the set-up would take: a
// sound start date, an own call that fits its six characters and a valid own
// locator. A file with other lines is not taken as the contest's identity.
[[nodiscard]] bool holdsSetUpIdentity(const ContestTotals& totals);
