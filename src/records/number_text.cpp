/*
 * Converts floats to decimal text and back, and pads, cuts and upper-cases text for fixed columns.
 * numberText takes sign and magnitude apart, gets the digits and exponent from shortestDigits, and
 * lays them out in fixed or exponent form. numberValue goes the other way, picking out the numeric
 * start of a text before strtof converts it.
 */
#include "records/number_text.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The mantissa digits of a positive value with the fewest significant digits
// (at most seven) that read back as the same float, and its decimal exponent.
std::string shortestDigits(float value, int& exponent) {
  char text[32];
  // Each round prints one more significant digit until the text reads back as the same float: 0.1f
  // stops at once with "1e-01". The seventh digit ends the search even without a match, since some
  // floats need more.
  for (int precision = 1; precision <= 7; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value || precision == 7) break;
  }
  std::string digits;
  const char* at = text;
  for (; *at != 'e'; ++at) {
    if (std::isdigit(static_cast<unsigned char>(*at))) digits += *at;
  }
  // The loop stopped at the 'e', so atoi reads the signed exponent after it.
  exponent = std::atoi(at + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

// Digits "15" with exponent 7 give "1.5E+07"; a single digit gets no point, as in "1E+07".
std::string exponentForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text.append(".").append(digits, 1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

// Digits "125" give "12.5" with exponent 1 and ".125" with exponent -1; digits "12" with exponent
// 3 are filled up to "1200".
std::string fixedForm(const std::string& digits, int exponent) {
  int pointAt = exponent + 1;  // digits before the point
  if (pointAt <= 0) return std::string(".").append(-pointAt, '0').append(digits);
  if (pointAt >= static_cast<int>(digits.size())) {
    return digits + std::string(pointAt - digits.size(), '0');
  }
  return digits.substr(0, pointAt) + "." + digits.substr(pointAt);
}

}  // namespace

std::string numberText(float value) {
  std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  float magnitude = std::fabs(value);
  // Zero leaves early, negative zero included, and so never carries a minus.
  if (magnitude == 0) return " 0";
  // Infinity and NaN have no digits to extract, so both get this fixed text.
  if (!std::isfinite(magnitude)) return sign + "1.701412E+38";
  int exponent = 0;
  std::string digits = shortestDigits(magnitude, exponent);
  // Small fractions switch form too: 0.01 is ".01", but 0.001 is "1E-03".
  bool exponential = magnitude >= 1e7f || exponent < -2;
  return sign + (exponential ? exponentForm(digits, exponent) : fixedForm(digits, exponent));
}

// Copies only sign, digits, point and exponent, so strtof never sees the hex, "inf" or "nan" forms
// it would accept. "12.5 km" gives 12.5.
float numberValue(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  std::string number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number += text[at++];
  auto digitsFrom = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end;
  };
  std::size_t end = digitsFrom(at);
  number += text.substr(at, end - at);
  if (end < text.size() && text[end] == '.') {
    std::size_t fractionEnd = digitsFrom(end + 1);
    number += text.substr(end, fractionEnd - end);
    end = fractionEnd;
  }
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    std::size_t expAt = end + 1;
    std::string expSign;
    if (expAt < text.size() && (text[expAt] == '+' || text[expAt] == '-')) expSign = text[expAt++];
    std::size_t expEnd = digitsFrom(expAt);
    // An E without digits after it is dropped: "3E" reads as 3.
    if (expEnd > expAt) number += "e" + expSign + std::string(text.substr(expAt, expEnd - expAt));
  }
  // An empty string converts to 0, which covers text without a number.
  return std::strtof(number.c_str(), nullptr);
}

bool isWholeNumberText(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  // Blank or empty text counts as a number here.
  if (first == std::string_view::npos) return true;
  std::size_t last = text.find_last_not_of(' ');
  std::string_view core = text.substr(first, last - first + 1);
  std::string copy(core);
  char* end = nullptr;
  // strtod must consume the whole core, so "1e" fails; the character test below rejects "0x1F",
  // which strtod would take.
  std::strtod(copy.c_str(), &end);
  bool hasDigit = copy.find_first_of("0123456789") != std::string::npos;
  bool plainChars = copy.find_first_not_of("0123456789+-.eE") == std::string::npos;
  return hasDigit && plainChars && end == copy.c_str() + copy.size();
}

// lrint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
long roundHalfEven(double value) { return std::lrint(value); }

std::string lastCharacters(std::string_view text, std::size_t width) {
  // Padding first keeps the start position from going below zero: in width 3, "7" gives "  7" and
  // "12345" gives "345".
  std::string padded = std::string(width, ' ') + std::string(text);
  return padded.substr(padded.size() - width);
}

std::string fitted(std::string_view text, std::size_t width, char fill) {
  std::string result(text.substr(0, std::min(text.size(), width)));
  result.resize(width, fill);
  return result;
}

std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Only a to z change; accented characters stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}
