/*
 * Reduces code page 437 text, byte by byte, to characters the electronic logs can hold. The call
 * filter works on the folded text, while dropping delimiters is a separate step for the caller to
 * apply.
 */
#include "export/ascii_text.hpp"

#include <array>
#include <cctype>

namespace {

// The ASCII form of bytes 128-175 of code page 437; "?" where there is none.
constexpr std::array<const char*, 48> upperLetters = {
    "C", "u",  "e",  "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "A",  "A",
    "E", "ae", "AE", "o", "o", "o", "u", "u", "y", "O", "U", "c", "L", "Y", "P",  "f",
    "a", "i",  "o",  "u", "n", "N", "a", "o", "?", "?", "?", "?", "?", "!", "<<", ">>",
};

// Lies beyond 175, the last byte the table covers, so it needs a branch of its own.
constexpr unsigned char sharpS = 225;

}  // namespace

std::string asciiFolded(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (char c : cp437Text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else if (byte >= 128 && byte < 128 + upperLetters.size()) {
      out += upperLetters[byte - 128];
    } else if (byte == sharpS) {
      out += "ss";
    } else if (byte >= 127) {
      // Byte 127 lands here too. Bytes below 32 match no branch and vanish, CR and LF included, so
      // line ends must be added after folding.
      out += '?';
    }
  }
  return out;
}

std::string callFolded(std::string_view cp437Call) {
  std::string out;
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
