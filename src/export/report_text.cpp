/*
 * Makes the texts and numbers of the report fit for HTML and SVG; both functions return a new
 * string.
 */
#include "export/report_text.hpp"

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

std::string svgNumber(double value) {
  char text[32];
  // No "-0.0": the same place always reads the same.
  double rounded = std::round(value * 10) / 10;
  // -0.04 rounds to minus zero, which equals 0 and prints as 0.0.
  std::snprintf(text, sizeof text, "%.1f", rounded == 0 ? 0.0 : rounded);
  return text;
}
