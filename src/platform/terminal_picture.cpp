#include "platform/terminal_picture.hpp"

#include <curses.h>
#include <stdio_ext.h>
#include <term.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>

#include "platform/cp437.hpp"
#include "platform/terminal_mapping.hpp"

namespace {

std::string capability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return text;
}

// Capabilities sent by curses' putp go through stdio; they must be out
// before curses writes its own buffer.
void send(const std::string& text) {
  putp(text.c_str());
  std::fflush(stdout);
}

// Curses has no call that only tells it where the terminal's cursor is.
// mvcur tells it, and writes its move through stdio, where the move is
// dropped unsent: the cursor is there already.
void believeCursorMoved(int fromRow, int fromColumn, int toRow, int toColumn) {
  mvcur(fromRow, fromColumn, toRow, toColumn);
  __fpurge(stdout);
}

// Whether the locale's character set holds the character.
bool inLocaleCharset(wchar_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, character, &state) != static_cast<std::size_t>(-1);
}

}  // namespace

void TerminalPicture::setUpGlyphs(bool utf8Locale) {
  for (int byte = 0; byte < 256; ++byte) {
    auto cp437Byte = static_cast<unsigned char>(byte);
    Glyph& glyph = glyphs_[cp437Byte];
    glyph.character = byte == 0 ? L' ' : static_cast<wchar_t>(unicodeOfCp437(cp437Byte));
    if (utf8Locale || (byte >= 32 && byte < 127)) continue;
    // Curses' line drawing comes from terminfo's acsc, or its plain
    // stand-ins (+, -, |) where the terminal has none.
    if (char key = lineDrawingKeyOfCp437(cp437Byte)) {
      chtype drawing = NCURSES_ACS(key);
      glyph.character = static_cast<wchar_t>(drawing & A_CHARTEXT);
      glyph.attributes = drawing & A_ATTRIBUTES;
    } else if (!inLocaleCharset(glyph.character)) {
      glyph.character = byte < 128 ? L'?' : static_cast<wchar_t>(plainOfCp437(cp437Byte)[0]);
    }
  }
}

void TerminalPicture::setUp(bool colours, bool utf8Locale) {
  setUpGlyphs(utf8Locale);
  colours_ = colours;
  sixteenColours_ = colours && COLORS >= 16 && COLOR_PAIRS > 16 * 8;
  foregrounds_ = sixteenColours_ ? 16 : 8;
  for (int back = 0; colours && back < 8; ++back) {
    for (int fore = 0; fore < foregrounds_; ++fore) {
      init_pair(pairOf(fore, back), cursesColourOfPc(fore, sixteenColours_),
                cursesColourOfPc(back, false));
    }
  }
  defaultPair_ = pairOf(7, 0);  // curses' own default pair is white on black
  saveCursor_ = capability("sc");
  restoreCursor_ = capability("rc");
  // A dropped move must not have gone out already at a line feed.
  std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
}

short TerminalPicture::pairOf(int foreground, int background) const {
  return static_cast<short>(1 + (foreground & 15) % foregrounds_ + foregrounds_ * (background & 7));
}

// Curses redraws every cell of pair 0 in the new colours; the cells of the
// old default colours are handed over again, now with their own pair.
void TerminalPicture::useDefaultColours(int foreground, int background) {
  if (!colours_) return;
  assume_default_colors(cursesColourOfPc(foreground, sixteenColours_),
                        cursesColourOfPc(background, false));
  defaultPair_ = pairOf(foreground, background);
  for (auto& row : shownValid_) row.fill(false);
}

void TerminalPicture::forget() {
  for (auto& row : shownValid_) row.fill(false);
  tooSmallShown_ = false;
  cursorRow_ = cursorColumn_ = -1;
}

TerminalPicture::Pending TerminalPicture::pending(const Console& console, int visibleRows) const {
  Pending cells;
  for (int y = 0; y < visibleRows; ++y) {
    for (int x = 0; x < screenColumns; ++x) {
      const Cell& c = console.cell(y + 1 + shownOffset_, x + 1);
      if (shownValid_[y][x] && shown_[y][x] == c) continue;
      if (cells.count == 0) cells.firstRow = y;
      ++cells.count;
      cells.lastRow = y;
      cells.lastColumn = x;
    }
  }
  return cells;
}

// The clock's colours become curses' default pair, unless they blink or
// only eight colours are there to pair.
void TerminalPicture::teachClockColours(const Console& console) {
  const Console::ClockPlace& clock = console.runningClock;
  if (clock.length == 0 || !sixteenColours_) return;
  const Cell& c = console.cell(clock.row, clock.column);
  if (c.foreground < 16 && pairOf(c.foreground, c.background) != defaultPair_)
    useDefaultColours(c.foreground, c.background & 7);
}

void TerminalPicture::drawCell(int terminalRow, int column, const Cell& c) {
  const Glyph& glyph = glyphs_[c.character];
  wchar_t text[2] = {glyph.character, 0};
  attr_t attributes = glyph.attributes;
  short pair = 0;
  if (!colours_) {
    attributes |= attributesWithoutColour(c.foreground, c.background);
  } else {
    if (c.foreground & 16) attributes |= A_BLINK;
    if (!sixteenColours_ && (c.foreground & 8)) attributes |= A_BOLD;
    pair = pairOf(c.foreground, c.background);
  }
  cchar_t shown;
  setcchar(&shown, text, attributes, pair == defaultPair_ ? 0 : pair, nullptr);
  mvadd_wch(terminalRow, column - 1, &shown);
}

void TerminalPicture::handOver(const Console& console, int visibleRows) {
  for (int y = 0; y < visibleRows; ++y) {
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& c = console.cell(y + 1 + shownOffset_, column);
      if (shownValid_[y][column - 1] && shown_[y][column - 1] == c) continue;
      drawCell(y, column, c);
      shown_[y][column - 1] = c;
      shownValid_[y][column - 1] = true;
    }
  }
}

void TerminalPicture::showTooSmall() {
  if (tooSmallShown_) return;
  tooSmallShown_ = true;
  useDefaultColours(7, 0);
  cursorRow_ = cursorColumn_ = -1;
  attrset(A_NORMAL);
  erase();
  mvaddstr(0, 0, "Finestra troppo piccola:");
  mvaddstr(1, 0, "servono almeno 80x24.");
  mvaddstr(2, 0, "Allargarla per proseguire.");
  refresh();
}

void TerminalPicture::show(const Console& console, bool windowTooSmall) {
  if (windowTooSmall) {
    showTooSmall();
    return;
  }
  if (tooSmallShown_) {
    tooSmallShown_ = false;
    erase();
  }
  int offset = LINES < screenRows && console.cursorRow > LINES ? screenRows - LINES : 0;
  if (offset != shownOffset_) {
    shownOffset_ = offset;
    forget();
  }
  teachClockColours(console);
  int visibleRows = LINES < screenRows ? LINES : screenRows;
  Pending cells = pending(console, visibleRows);
  handOver(console, visibleRows);
  placeCursor(console, cells);
}

// A hidden cursor waits just after the running clock, where the clock's next
// digit is one backspace away; without a clock it stays where curses left it.
void TerminalPicture::placeCursor(const Console& console, const Pending& cells) {
  if (!console.cursorShown) {
    if (!cursorHidden_) curs_set(0);
    cursorHidden_ = true;
    cursorRow_ = cursorColumn_ = -1;
    const Console::ClockPlace& clock = console.runningClock;
    if (clock.length > 0)
      move(clock.row - 1 - shownOffset_,
           std::min(clock.column - 1 + clock.length, screenColumns - 1));
    refresh();
    return;
  }
  if (cursorHidden_) curs_set(1);
  cursorHidden_ = false;
  int row = console.cursorRow - 1 - shownOffset_;
  int column = std::min(console.cursorColumn, screenColumns) - 1;
  bool stays = row == cursorRow_ && column == cursorColumn_ && cells.count > 0 &&
               cells.firstRow == cells.lastRow && !saveCursor_.empty() && !restoreCursor_.empty();
  cursorRow_ = row;
  cursorColumn_ = column;
  if (!stays) {
    move(row, column);
    refresh();
    return;
  }
  // One row only: curses then never scrolls, which could use sc and rc itself.
  // Curses leaves its cursor after the last cell it wrote.
  int endColumn = std::min(cells.lastColumn + 1, screenColumns - 1);
  send(saveCursor_);
  move(cells.lastRow, endColumn);
  refresh();
  send(restoreCursor_);
  believeCursorMoved(cells.lastRow, endColumn, row, column);
  move(row, column);
}
