/*
 * Translates curses key codes, typed characters and PC colour numbers through stateless functions.
 * A key with no character of its own becomes a NUL followed by a scan code, a typed one becomes a
 * single byte, and an empty key means there is no counterpart.
 */
#include "platform/terminal_mapping.hpp"

#include <curses.h>

#include "platform/cp437.hpp"

namespace {

Key scanKey(int scanCode) { return Key{'\0', static_cast<char>(scanCode)}; }

}  // namespace

Key pcKeyOfCursesCode(int code) {
  // F3 gives 0x3B + 2 = 0x3D; F11 and F12 do not continue this run and have their own cases below.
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
  // A negative result means the code page has no such character.
  int byte = cp437OfUnicode(character);
  return byte < 0 ? Key{} : Key(1, static_cast<char>(byte));
}

short cursesColourOfPc(int pcColour, bool sixteenColours) {
  // PC order is black, blue, green, cyan, red, magenta, brown, grey.
  constexpr short dark[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  short colour = dark[pcColour & 7];
  // Colour 9 has low bits 1, which is COLOR_BLUE (4): it becomes 12 with sixteen colours and stays
  // 4 with eight.
  if (sixteenColours && (pcColour & 8)) colour = static_cast<short>(colour + 8);
  return colour;
}
