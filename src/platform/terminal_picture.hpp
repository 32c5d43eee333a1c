#pragma once

#include <curses.h>

#include <array>
#include <string>

#include "platform/console.hpp"

// What the terminal shows of the console's grid, brought up to date through
// curses with as few bytes as an idle screen allows:
// - only cells that changed since they were last drawn are handed to curses;
// - the colours of the screen's running clock become curses' default pair,
//   which costs no colour bytes and no reset after a refresh;
// - an update that leaves a visible cursor where it was saves the cursor and
//   restores it (terminfo sc, rc) instead of moving it back, and curses is
//   told where the cursor then is;
// - a hidden cursor waits just after the clock.
//
// Without colours (NO_COLOR, or a terminal that has none) the colours'
// meanings become attributes; in a locale that is not UTF-8 the box
// characters are the terminal's line drawing and a letter the locale's
// character set lacks is its plain letter, so that no byte the terminal
// cannot take is sent.
class TerminalPicture {
 public:
  // After curses has started, and its colours when `colours`.
  void setUp(bool colours, bool utf8Locale);
  void show(const Console& console, bool windowTooSmall);
  // Everything is drawn again at the next show (after a resize).
  void forget();

 private:
  // What a code page 437 byte is sent as.
  struct Glyph {
    wchar_t character = L' ';
    attr_t attributes = A_NORMAL;
  };

  struct Pending {
    int count = 0;
    int firstRow = -1;
    int lastRow = -1;
    int lastColumn = -1;  // of the last pending cell, in the last row
  };

  short pairOf(int foreground, int background) const;
  void useDefaultColours(int foreground, int background);
  Pending pending(const Console& console, int visibleRows) const;
  void teachClockColours(const Console& console);
  void handOver(const Console& console, int visibleRows);
  void drawCell(int terminalRow, int column, const Cell& shown);
  void placeCursor(const Console& console, const Pending& cells);
  void showTooSmall();
  void setUpGlyphs(bool utf8Locale);

  bool colours_ = true;
  bool sixteenColours_ = false;
  int foregrounds_ = 8;
  short defaultPair_ = 0;
  bool tooSmallShown_ = false;
  int shownOffset_ = 0;
  bool cursorHidden_ = false;
  int cursorRow_ = -1;  // where the last show left a visible cursor
  int cursorColumn_ = -1;
  std::string saveCursor_;
  std::string restoreCursor_;
  std::array<Glyph, 256> glyphs_{};
  std::array<std::array<Cell, screenColumns>, screenRows> shown_{};
  std::array<std::array<bool, screenColumns>, screenRows> shownValid_{};
};
