#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/contest_date.hpp"

// What the memory takes of a REG1TEST file: the start date of its "TDate"
// line and each QSO line's date, call and locator.

struct EdiContact {
  ContestDate date;
  std::string call;
  std::string locator;  // six characters, or none
};

struct EdiContacts {
  std::optional<ContestDate> startDate;
  std::vector<EdiContact> contacts;
};

// Lines that are not whole QSO lines (a bad date, a call no call can be) are
// left out; a locator that fails the check is left empty.
EdiContacts parseEdiContacts(std::string_view bytes);
