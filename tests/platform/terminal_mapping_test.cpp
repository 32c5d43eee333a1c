/*
 * Checks the mappings between curses and the PC's keys, colours and characters, one table of
 * inputs and expected results for each function. No test starts a curses screen: the header
 * supplies only constants, so the mappings must work without a terminal. Keys go from curses to
 * the PC, while colours and box characters go from the PC to curses.
 */
#include "platform/terminal_mapping.hpp"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

// The two bytes are given one by one because a string literal would end at its leading zero.
Key scan(int code) { return Key{'\0', static_cast<char>(code)}; }

}  // namespace

// F1 to F10 run on from 0x3B, so F10 is 0x3B + 9 = 0x44, but F11 and F12 stand apart at 0x85 and
// 0x86. Enter and Backspace do have a character and give it alone; mouse and resize events give an
// empty key.
TEST(TerminalKeys, KeysWithoutACharacterGiveZeroAndTheScanCode) {
  struct Case {
    int code;
    Key key;
  } cases[] = {
      {KEY_F(1), scan(0x3B)},  {KEY_F(5), scan(0x3F)},  {KEY_F(10), scan(0x44)},
      {KEY_F(11), scan(0x85)}, {KEY_F(12), scan(0x86)}, {KEY_UP, scan(0x48)},
      {KEY_DOWN, scan(0x50)},  {KEY_LEFT, scan(0x4B)},  {KEY_RIGHT, scan(0x4D)},
      {KEY_HOME, scan(0x47)},  {KEY_END, scan(0x4F)},   {KEY_PPAGE, scan(0x49)},
      {KEY_NPAGE, scan(0x51)}, {KEY_IC, scan(0x52)},    {KEY_DC, scan(0x53)},
      {KEY_ENTER, "\r"},       {KEY_BACKSPACE, "\b"},   {KEY_MOUSE, ""},
      {KEY_RESIZE, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pcKeyOfCursesCode(c.code), c.key) << c.code;
}

// Carriage return and line feed both become Enter, and 8 and 127 both become Backspace. A
// character outside the code page, or zero, gives an empty key, not a substitute.
TEST(TerminalKeys, TypedCharactersGiveTheirCodePage437Byte) {
  struct Case {
    char32_t character;
    Key key;
  } cases[] = {
      {U'a', "a"},    {U'Z', "Z"},    {U'0', "0"},    {U' ', " "},    {U'à', "\x85"},
      {U'è', "\x8A"}, {U'é', "\x82"}, {U'ì', "\x8D"}, {U'ò', "\x95"}, {U'ù', "\x97"},
      {U'°', "\xF8"}, {U'\r', "\r"},  {U'\n', "\r"},  {8, "\b"},      {127, "\b"},
      {27, "\x1b"},   {3, "\x03"},    {U'€', ""},     {U'漢', ""},    {0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pcKeyOfCharacter(c.character), c.key) << static_cast<unsigned>(c.character);
  }
}

// Red and blue trade places: the PC counts blue as 1 and red as 4, curses the reverse. Bright
// colours add 8, so 12 is COLOR_RED + 8; with only eight colours the brightness is dropped and 12
// is plain COLOR_RED.
TEST(TerminalColours, PcOrderOnCursesColours) {
  struct Case {
    int pc;
    bool sixteen;
    short curses;
  } cases[] = {
      {0, true, COLOR_BLACK},      {1, true, COLOR_BLUE},     {2, true, COLOR_GREEN},
      {3, true, COLOR_CYAN},       {4, true, COLOR_RED},      {5, true, COLOR_MAGENTA},
      {6, true, COLOR_YELLOW},     {7, true, COLOR_WHITE},    {8, true, COLOR_BLACK + 8},
      {9, true, COLOR_BLUE + 8},   {12, true, COLOR_RED + 8}, {14, true, COLOR_YELLOW + 8},
      {15, true, COLOR_WHITE + 8}, {12, false, COLOR_RED},    {9, false, COLOR_BLUE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cursesColourOfPc(c.pc, c.sixteen), c.curses) << c.pc << " " << c.sixteen;
  }
}

// Without colour each meaning the colours told apart keeps an attribute.
TEST(TerminalColours, WithoutColourTheMeaningsAreAttributes) {
  // A foreground from 16 up blinks: 31 is 15 + 16 and 28 is 12 + 16. Backgrounds 1, 4 and 7 give
  // reverse, while 8 counts as black and does not. 28 is reversed even on black, which keeps it
  // apart from 31 there.
  struct Case {
    const char* meaning;
    int foreground;
    int background;
    attr_t attributes;
  } cases[] = {
      {"typed entry", 12, 0, A_BOLD},
      {"proposal and plain text", 15, 0, A_NORMAL},
      {"grey text", 7, 0, A_NORMAL},
      {"restore blocked", 1, 0, A_DIM},
      {"restore offered", 31, 0, A_BLINK},
      {"duplicate warning", 31, 1, A_BLINK | A_REVERSE},
      {"confirmation", 31, 4, A_BLINK | A_REVERSE},
      {"locator warning, urgent prompt", 28, 0, A_BLINK | A_REVERSE | A_BOLD},
      {"key bar", 15, 4, A_REVERSE},
      {"highlight, black on grey", 0, 7, A_REVERSE},
      {"background 8 shows as black", 13, 8, A_BOLD},
      {"frame", 2, 0, A_NORMAL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(attributesWithoutColour(c.foreground, c.background), c.attributes) << c.meaning;
  }
}

// Each box shape, single or double, is one line-drawing key; letters and
// other symbols are none.
TEST(TerminalCharacters, BoxCharactersHaveTheirLineDrawingKey) {
  // The keys are the VT100 line-drawing letters that curses uses too: double 0xC9 and single 0xDA
  // are both the upper left corner, 'l'. The shade 0xB1 and the full block 0xDB have keys as well,
  // and 0 means none.
  struct Case {
    unsigned char cp437;
    char key;
  } cases[] = {
      {0xC9, 'l'}, {0xDA, 'l'}, {0xBB, 'k'}, {0xBF, 'k'}, {0xC8, 'm'}, {0xC0, 'm'},
      {0xBC, 'j'}, {0xD9, 'j'}, {0xCD, 'q'}, {0xC4, 'q'}, {0xBA, 'x'}, {0xB3, 'x'},
      {0xCC, 't'}, {0xC3, 't'}, {0xB9, 'u'}, {0xB4, 'u'}, {0xCB, 'w'}, {0xC2, 'w'},
      {0xCA, 'v'}, {0xC1, 'v'}, {0xCE, 'n'}, {0xC5, 'n'}, {0xB1, 'a'}, {0xDB, '0'},
      {0x85, 0},   {'A', 0},    {' ', 0},    {0xF8, 0},   {0xE0, 0},
  };
  for (const Case& c : cases) {
    // The cast makes a failure print the code as a number, not as a raw byte.
    EXPECT_EQ(lineDrawingKeyOfCp437(c.cp437), c.key) << static_cast<int>(c.cp437);
  }
}
