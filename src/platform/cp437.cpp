/*
 * Converts text between UTF-8 and code page 437 by way of single Unicode characters. On the way
 * in, nextCharacter cuts one character from the UTF-8 and cp437OfUnicode searches upperHalf for
 * its byte; on the way out, a byte indexes a table directly and appendUtf8 encodes the result. The
 * tables are constant, so calls share no state and need no order. The two ways are not exact
 * inverses: bytes below 32 show as glyphs, but those glyphs do not convert back to them.
 */
#include "platform/cp437.hpp"

#include <array>

namespace {

// Bytes 128-255 of code page 437.
constexpr std::array<char32_t, 128> upperHalf = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// Bytes 1-31 show as these glyphs on a PC screen.
constexpr std::array<char32_t, 32> controlGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// The ASCII form of bytes 128-175; "?" where there is none.
constexpr std::array<const char*, 48> plainLetters = {
    "C", "u",  "e",  "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "A",  "A",
    "E", "ae", "AE", "o", "o", "o", "u", "u", "y", "O", "U", "c", "L", "Y", "P",  "f",
    "a", "i",  "o",  "u", "n", "N", "a", "o", "?", "?", "?", "?", "?", "!", "<<", ">>",
};

// Lies past the end of plainLetters, which stops at 175, so plainOfCp437 tests for it separately.
constexpr unsigned char sharpS = 225;

// Decodes one UTF-8 character at text[at], advancing at; a malformed byte
// decodes as itself.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  auto byte = static_cast<unsigned char>(text[at++]);
  int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  // ASCII, a lone continuation byte and a character cut off by the end of the text all come back
  // as the byte's own value.
  if (extra == 0 || at + extra > text.size()) return byte;
  // Keeps the payload of the lead byte: five, four or three bits for one, two or three following
  // bytes. For à, 0xC3 0xA0, the lead gives 3 and the next byte makes it 3 * 64 + 32 = 224.
  char32_t value = byte & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    auto follow = static_cast<unsigned char>(text[at]);
    if ((follow & 0xC0) != 0x80) return byte;
    value = (value << 6) | (follow & 0x3F);
    ++at;
  }
  return value;
}

// The ranges pick the shortest encoding: é, 0xE9, takes two bytes, 0xC3 0xA9, and █, 0x2588, takes
// three, 0xE2 0x96 0x88.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t unicodeOfCp437(unsigned char byte) {
  if (byte >= 128) return upperHalf[byte - 128];
  if (byte < 32) return controlGlyphs[byte];
  if (byte == 127) return U'⌂';
  return byte;
}

std::string_view plainOfCp437(unsigned char byte) {
  if (byte >= 128 && byte < 128 + plainLetters.size()) return plainLetters[byte - 128];
  return byte == sharpS ? "ss" : "?";
}

int cp437OfUnicode(char32_t character) {
  // Control characters pass unchanged, so line ends survive cp437().
  if (character < 128) return static_cast<int>(character);
  for (std::size_t i = 0; i < upperHalf.size(); ++i) {
    if (upperHalf[i] == character) return static_cast<int>(128 + i);
  }
  return -1;
}

std::string cp437(std::string_view utf8) {
  std::string out;
  // Enough for the whole result, as each character takes at least one byte of UTF-8 and gives
  // exactly one.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    int byte = cp437OfUnicode(nextCharacter(utf8, at));
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

// Control bytes become glyphs here: a line feed, byte 10, comes out as ◙ and not as a line end.
std::string utf8OfCp437(std::string_view text) {
  std::string out;
  for (char c : text) appendUtf8(out, unicodeOfCp437(static_cast<unsigned char>(c)));
  return out;
}
