/*
 * Turns code page 437 text into the plain ASCII of the exports, one byte at a time; call signs go
 * through the same folding before their stricter filter.
 */
#include "export/ascii_text.hpp"

#include <cctype>

#include "platform/cp437.hpp"

std::string asciiFolded(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (char c : cp437Text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else if (byte >= 128) {
      out += plainOfCp437(byte);
    } else if (byte == 127) {
      // Byte 127 leaves a mark, while bytes below 32 match no branch and vanish.
      out += '?';
    }
  }
  return out;
}

std::string callFolded(std::string_view cp437Call) {
  std::string out;
  // Folding first turns accented letters into plain ones that pass the test; a "?" it leaves is
  // dropped here.
  for (char c : asciiFolded(cp437Call)) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '/') {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

std::string withoutDelimiters(std::string_view text, std::string_view delimiters) {
  std::string out;
  for (char c : text) {
    if (delimiters.find(c) == std::string_view::npos) out += c;
  }
  return out;
}
