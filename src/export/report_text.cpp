#include "export/report_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/cp437.hpp"

std::string markup(std::string_view cp437Text) {
  std::string text;
  // Converting first is harmless to the escapes: every byte of a multi-byte UTF-8 character is
  // 0x80 or above and matches no case.
  for (char byte : utf8OfCp437(cp437Text)) {
    switch (byte) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      case '\'':
        text += "&#39;";
        break;
      default:
        // XML has no place for control characters.
        if (static_cast<unsigned char>(byte) >= 0x20) text += byte;
    }
  }
  return text;
}

// Tenths as a whole number: what "%.1f" writes for k / 10, without the cost
// of a floating-point conversion. No "-0.0": the same place always reads the
// same.
void appendSvgNumber(std::string& text, double value) {
  double tenths = std::round(value * 10);
  char digits[32];
  if (!(std::abs(tenths) < 1e15)) {  // no place on a map: printf's text
    char wide[400];
    int length = std::snprintf(wide, sizeof wide, "%.1f", tenths / 10);
    text.append(wide, static_cast<std::size_t>(std::clamp(length, 0, int{sizeof wide} - 1)));
    return;
  }
  auto whole = static_cast<long long>(tenths);
  if (whole < 0) text += '-';
  unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                           : static_cast<unsigned long long>(whole);
  char* end = std::to_chars(digits, digits + sizeof digits, magnitude / 10).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + magnitude % 10);
  text.append(digits, end);
}

std::string svgNumber(double value) {
  std::string text;
  appendSvgNumber(text, value);
  return text;
}
