/*
 * Writes contest dates as text, reads the eight-digit form and works out a full year from the
 * single digit a log name carries. Dates compare through ordinal(), where 12 June 2008 is
 * 20080612, so number order is date order.
 */
#include "memory/contest_date.hpp"

#include <chrono>
#include <cstdio>

std::string contestDateText(const ContestDate& date) {
  char text[16];
  if (date.yearShown) {
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  } else {
    std::snprintf(text, sizeof text, "%02d/%02d", date.day, date.month);
  }
  return text;
}

bool isPlausibleDate(int year, int month, int day) {
  return year >= 1900 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

ContestDate dateFromDecade(int month, int day, int yearDigit, long long modifiedNanoseconds) {
  using namespace std::chrono;
  const sys_days modifiedDay = floor<days>(sys_time<nanoseconds>(nanoseconds(modifiedNanoseconds)));
  const year_month_day modified(modifiedDay);
  int year = static_cast<int>(modified.year());
  // Steps back zero to nine years to one that ends in the digit; adding ten before the second
  // remainder keeps the step from going negative. A file of 2023 with digit 8 gives 2015 % 10 = 5,
  // so 2018.
  year -= ((year - yearDigit) % 10 + 10) % 10;
  ContestDate date{year, month, day, false};
  const ContestDate modifiedDate{static_cast<int>(modified.year()),
                                 static_cast<int>(static_cast<unsigned>(modified.month())),
                                 static_cast<int>(static_cast<unsigned>(modified.day()))};
  // In the file's own year the day may still lie ahead: digit 3, 6 December and a file of May 2023
  // give 2013.
  if (date.ordinal() > modifiedDate.ordinal()) date.year -= 10;
  return date;
}

std::optional<ContestDate> eightDigitDate(std::string_view text) {
  if (text.size() < 8) return std::nullopt;
  int value[3] = {0, 0, 0};
  const int widths[3] = {4, 2, 2};
  std::size_t at = 0;
  for (int field = 0; field < 3; ++field) {
    for (int i = 0; i < widths[field]; ++i, ++at) {
      if (text[at] < '0' || text[at] > '9') return std::nullopt;
      value[field] = value[field] * 10 + (text[at] - '0');
    }
  }
  if (!isPlausibleDate(value[0], value[1], value[2])) return std::nullopt;
  return ContestDate{value[0], value[1], value[2], true};
}
