/*
 * Brings calls to one spelling and finds the station inside a portable call. baseCall needs upper
 * case, which stationCall gives, because isLetter knows no lower-case letters.
 */
#include "memory/station_call.hpp"

#include "records/blanks.hpp"
#include "records/number_text.hpp"

namespace {

bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool holdsLetterAndDigit(std::string_view part) {
  bool letter = false;
  bool digit = false;
  for (char c : part) {
    letter = letter || isLetter(c);
    digit = digit || isDigit(c);
  }
  return letter && digit;
}

}  // namespace

std::optional<std::string> stationCall(std::string_view text) {
  text = withoutBlanksAround(text);
  if (text.empty() || text.size() > stationCallLength) return std::nullopt;
  std::string call = upperCased(text);
  for (char c : call) {
    if (!isLetter(c) && !isDigit(c) && c != '/') return std::nullopt;
  }
  return call;
}

std::string baseCall(std::string_view call) {
  std::string_view best;
  std::size_t start = 0;
  while (start <= call.size()) {
    std::size_t slash = call.find('/', start);
    std::size_t end = slash == std::string_view::npos ? call.size() : slash;
    std::string_view part = call.substr(start, end - start);
    // Strictly longer, so the first of two equal parts stays; in IK2XYZ/P the P has no digit and
    // is passed over.
    if (part.size() > best.size() && holdsLetterAndDigit(part)) best = part;
    // After the last part this is size() + 1, which ends the loop.
    start = end + 1;
  }
  return std::string(best.empty() ? call : best);
}
