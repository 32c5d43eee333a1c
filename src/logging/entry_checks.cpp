#include "logging/entry_checks.hpp"

#include <cmath>

#include "records/number_text.hpp"

namespace {

// Only whole values: the record keeps the last six characters of the text,
// so 590001.5 would be stored as 0001.5.
std::optional<std::string> reportInRange(float value, float lowest) {
  if (value < lowest || value > 599999 || value != std::floor(value)) return std::nullopt;
  return lastCharacters(numberText(value), 6);
}

}  // namespace

std::optional<std::string> acceptedTimeText(std::string_view typed) {
  // The record keeps the last four characters as typed, so only digits
  // make a time: 14.30 would be stored as 4.30, a lower-case c as 000c.
  bool digitsOnly = !typed.empty() && typed.size() <= 4 &&
                    typed.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digitsOnly) return std::nullopt;
  float value = numberValue(typed);
  if (value < 0 || value > 2359) return std::nullopt;
  return lastCharacters("0000" + std::string(typed), 4);
}

std::optional<std::string> acceptedRstSent(float value) { return reportInRange(value, 310001); }

std::optional<std::string> acceptedRstReceived(float value) { return reportInRange(value, 310000); }

bool isAcceptableCall(std::string_view call) {
  return call.find_first_not_of(
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/") ==
         std::string_view::npos;
}
