#pragma once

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
class TerminalPicture {
 public:
  // After curses' colours are started.
  void setUp();
  void show(const Console& console, bool windowTooSmall);
  // Everything is drawn again at the next show (after a resize).
  void forget();

 private:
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
  std::array<std::array<Cell, screenColumns>, screenRows> shown_{};
  std::array<std::array<bool, screenColumns>, screenRows> shownValid_{};
};
