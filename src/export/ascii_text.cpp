#include "export/ascii_text.hpp"

#include <array>

namespace {

// The ASCII form of bytes 128-175 of code page 437; "?" where there is none.
constexpr std::array<const char*, 48> upperLetters = {
    "C", "u",  "e",  "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "A",  "A",
    "E", "ae", "AE", "o", "o", "o", "u", "u", "y", "O", "U", "c", "L", "Y", "P",  "f",
    "a", "i",  "o",  "u", "n", "N", "a", "o", "?", "?", "?", "?", "?", "!", "<<", ">>",
};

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
      out += '?';
    }
  }
  return out;
}
