#include "platform/terminal_console.hpp"

#include <clocale>
#include <curses.h>

#include "platform/cp437.hpp"

namespace {

// PC colour order is black, blue, green, cyan, red, magenta, brown, grey.
constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short pairOf(int foreground, int background) {
  return static_cast<short>(1 + (foreground & 7) + 8 * (background & 7));
}

}  // namespace

TerminalConsole::TerminalConsole() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  for (int back = 0; back < 8; ++back) {
    for (int fore = 0; fore < 8; ++fore) {
      init_pair(pairOf(fore, back), cursesColour[fore], cursesColour[back]);
    }
  }
}

TerminalConsole::~TerminalConsole() { endwin(); }

void TerminalConsole::present() {
  for (int row = 1; row <= screenRows && row <= LINES; ++row) {
    for (int column = 1; column <= screenColumns && column <= COLS; ++column) {
      const Cell& c = cell(row, column);
      wchar_t text[2] = {static_cast<wchar_t>(unicodeOfCp437(c.character)), 0};
      if (c.character == 0) text[0] = L' ';
      attr_t attributes = (c.foreground & 8) ? A_BOLD : A_NORMAL;
      if (c.foreground & 16) attributes |= A_BLINK;
      cchar_t shown;
      setcchar(&shown, text, attributes, pairOf(c.foreground, c.background), nullptr);
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  int row = cursorRow, column = cursorColumn > screenColumns ? screenColumns : cursorColumn;
  move(row - 1, column - 1);
  refresh();
}

Key TerminalConsole::readKey(int milliseconds) {
  present();
  timeout(milliseconds);
  wint_t character = 0;
  int kind = get_wch(&character);
  if (kind == ERR) return {};
  if (kind == KEY_CODE_YES) {
    switch (character) {
      case KEY_ENTER:
        return "\r";
      case KEY_BACKSPACE:
        return "\b";
      case KEY_UP:
        return std::string("\0H", 2);
      case KEY_DOWN:
        return std::string("\0P", 2);
      case KEY_LEFT:
        return std::string("\0K", 2);
      case KEY_RIGHT:
        return std::string("\0M", 2);
      default:
        return std::string("\0\0", 2);
    }
  }
  if (character == '\n') return "\r";
  if (character == 127) return "\b";
  int byte = cp437OfUnicode(static_cast<char32_t>(character));
  return byte < 0 ? Key{} : Key(1, static_cast<char>(byte));
}

Key TerminalConsole::pollKey() { return readKey(0); }

Key TerminalConsole::waitKeyFor(int milliseconds) { return readKey(milliseconds); }

void TerminalConsole::beep() { ::beep(); }
