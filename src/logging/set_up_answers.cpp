/*
 * Decides which answers may stand as a contest's identity. Dates are checked for length and digits
 * before their value is read, so a number is taken from digits only. No state is kept: the
 * question loops call the checks one by one, and holdsSetUpIdentity joins them for a totals file
 * read back.
 */
#include "logging/set_up_answers.hpp"

#include <cctype>

#include "locator/locator.hpp"
#include "logging/entry_checks.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"

namespace {

bool isDigits(const std::string& text, std::size_t shortest, std::size_t longest) {
  if (text.size() < shortest || text.size() > longest) return false;
  for (char c : text) {
    // A negative char handed to isdigit is undefined, hence the cast.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// The value as a whole number; anything beyond a 16-bit whole number is out
// of range.
bool valueWithin(const std::string& text, long lowest, long highest) {
  long value = roundHalfEven(numberValue(text));
  if (value < -32768 || value > 32767) return false;
  return value >= lowest && value <= highest;
}

}  // namespace

std::string setUpEntry(std::string_view typed) {
  std::string entry = upperCased(typed);
  return entry.size() < 2 ? std::string{} : entry;
}

bool isAcceptableOwnCall(const std::string& entry) { return isAcceptableCall(entry); }

bool isAcceptableOwnLocator(const std::string& entry) {
  // The length is tested first because fitted cuts: a seventh character would be dropped and the
  // rest could pass.
  return entry.size() <= 6 && checkLocator(fitted(entry, 6)) == LocatorCheck::valid &&
         entry.find(',') == std::string::npos;
}

bool isAcceptableStartDay(const std::string& day) {
  return isDigits(day, 1, 2) && valueWithin(day, 1, 31);
}

bool isAcceptableStartMonth(const std::string& month) {
  return isDigits(month, 1, 2) && valueWithin(month, 1, 12);
}

bool isAcceptableStartYear(const std::string& year) {
  return isDigits(year, 4, 4) && valueWithin(year, firstContestYear, lastContestYear);
}

bool holdsSetUpIdentity(const ContestTotals& totals) {
  constexpr std::size_t ownCallWidth = 6;
  const std::string& call = totals.ownCall;
  // setUpEntry turns a one-character entry into an empty one, so the set-up cannot have taken a
  // call of that length.
  const bool soundCall =
      call.size() != 1 && call.size() <= ownCallWidth && isAcceptableOwnCall(call);
  return isAcceptableStartYear(totals.year) && isAcceptableStartMonth(totals.month) &&
         isAcceptableStartDay(totals.day) && soundCall &&
         isAcceptableOwnLocator(setUpEntry(totals.ownLocator));
}
