/*
 * Translates between curses and PC conventions with fixed tables and no state, so results depend
 * on the arguments alone. TerminalConsole passes key codes and typed characters through the first
 * two functions and beeps on an empty key. TerminalPicture uses the others to choose glyphs and
 * pens.
 */
#include "platform/terminal_mapping.hpp"

#include <curses.h>

#include "platform/cp437.hpp"

namespace {

// The braces list two characters, so the leading NUL is stored instead of ending a string.
Key scanKey(int scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }

}  // namespace

Key pcKeyOfCursesCode(int code) {
  // F1 to F10 have consecutive scan codes: F3 gives 0x3B + 2 = 0x3D. F11 and F12 do not follow on,
  // hence their own cases below.
  if (code >= KEY_F(1) && code <= KEY_F(10)) return scanKey(0x3B + code - KEY_F(1));
  switch (code) {
    case KEY_ENTER:
      return "\r";
    case KEY_BACKSPACE:
      return "\b";
    case KEY_F(11):
      return scanKey(0x85);
    case KEY_F(12):
      return scanKey(0x86);
    case KEY_HOME:
      return scanKey(0x47);
    case KEY_UP:
      return scanKey(0x48);
    case KEY_PPAGE:
      return scanKey(0x49);
    case KEY_LEFT:
      return scanKey(0x4B);
    case KEY_RIGHT:
      return scanKey(0x4D);
    case KEY_END:
      return scanKey(0x4F);
    case KEY_DOWN:
      return scanKey(0x50);
    case KEY_NPAGE:
      return scanKey(0x51);
    case KEY_IC:
      return scanKey(0x52);
    case KEY_DC:
      return scanKey(0x53);
    case KEY_BTAB:
      return scanKey(0x0F);
    default:
      return {};
  }
}

Key pcKeyOfCharacter(char32_t character) {
  if (character == '\r' || character == '\n') return "\r";
  if (character == 8 || character == 127) return "\b";
  // A lone NUL would read as the start of a two-character key.
  if (character == 0) return {};
  int byte = cp437OfUnicode(character);
  return byte < 0 ? Key{} : Key(1, static_cast<char>(byte));
}

short cursesColourOfPc(int pcColour, bool sixteenColours) {
  // PC order is black, blue, green, cyan, red, magenta, brown, grey.
  constexpr short dark[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  // The two orders swap red and blue, so the number cannot pass through unchanged. PC 12 has low
  // bits 4, which is COLOR_RED (1); with sixteen colours it becomes 9, with eight it stays 1.
  short colour = dark[pcColour & 7];
  if (sixteenColours && (pcColour & 8)) colour = static_cast<short>(colour + 8);
  return colour;
}

char lineDrawingKeyOfCp437(unsigned char byte) {
  struct Drawing {
    const char* bytes;  // the code page 437 bytes that take the key
    char key;
  };
  // Single, double and mixed lines of each shape.
  static constexpr Drawing drawings[] = {
      {"\xB3\xBA", 'x'},
      {"\xC4\xCD", 'q'},
      {"\xDA\xC9\xD5\xD6", 'l'},
      {"\xBF\xBB\xB8\xB7", 'k'},
      {"\xC0\xC8\xD4\xD3", 'm'},
      {"\xD9\xBC\xBE\xBD", 'j'},
      {"\xC3\xCC\xC6\xC7", 't'},
      {"\xB4\xB9\xB5\xB6", 'u'},
      {"\xC2\xCB\xD1\xD2", 'w'},
      {"\xC1\xCA\xCF\xD0", 'v'},
      {"\xC5\xCE\xD7\xD8", 'n'},
      {"\xB0\xB1\xB2", 'a'},
      {"\xDB\xDC\xDD\xDE\xDF", '0'},
  };
  // The inner loop stops at each string's closing NUL before comparing it, so byte 0 matches
  // nothing. The blocks' key is the character '0', which is nonzero and so differs from the "no
  // key" result.
  for (const Drawing& drawing : drawings) {
    for (const char* at = drawing.bytes; *at != '\0'; ++at) {
      if (static_cast<unsigned char>(*at) == byte) return drawing.key;
    }
  }
  return 0;
}

attr_t attributesWithoutColour(int foreground, int background) {
  attr_t attributes = A_NORMAL;
  if (foreground & 16) attributes |= A_BLINK;
  if (background & 7) attributes |= A_REVERSE;
  int colour = foreground & 15;
  // Blinking red is the warnings' colour (a locator unlike the known one).
  if ((foreground & 16) && (colour == 4 || colour == 12)) attributes |= A_REVERSE;
  // White (15) is left out and looks like grey (7). Foreground 28 is 16 + 12, so it ends up
  // blinking, reversed and bold.
  if (colour >= 9 && colour <= 14) attributes |= A_BOLD;
  if (colour == 1 || colour == 8) attributes |= A_DIM;
  return attributes;
}
