#pragma once

#include <optional>
#include <string>
#include <string_view>

// The start date of a contest as the memory orders them. A date taken from
// a log's name and its file's age carries a year worked out from the decade
// and is shown without it.
struct ContestDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool yearShown = true;

  int ordinal() const { return year * 10000 + month * 100 + day; }
  bool operator==(const ContestDate& other) const { return ordinal() == other.ordinal(); }
};

// "12/06/2008", or "12/06" when the year was worked out.
std::string contestDateText(const ContestDate& date);

// A day 1-31 and a month 1-12 of a year 1900-2099.
bool isPlausibleDate(int year, int month, int day);

// The date of a log name's day, month and year digit: the latest year that
// ends in the digit and puts the date not after the file's modification
// time (nanoseconds since the epoch, UTC).
ContestDate dateFromDecade(int month, int day, int yearDigit, long long modifiedNanoseconds);

// "YYYYMMDD", the date form of the EDI header.
std::optional<ContestDate> eightDigitDate(std::string_view text);
