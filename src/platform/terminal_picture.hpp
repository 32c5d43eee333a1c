#pragma once

#include <array>
#include <string>

#include "platform/console.hpp"

// What the terminal shows of the console's grid, brought up to date with as
// few bytes as the change allows. Curses sets the terminal up and reads the
// keys; the picture writes its own bytes from the terminal's capabilities,
// so that it knows what the terminal holds between two updates:
// - only cells that changed since they were last drawn are sent, a short run
//   of unchanged cells is sent again where that is cheaper than a move, and
//   blanks go as one erase;
// - the colours and the cursor stay as the last update left them, so an
//   update sends only the colour that changes and the shortest move;
// - an update of one row that leaves a visible cursor where it was saves the
//   cursor and restores it (terminfo sc, rc) instead of moving it back;
// - a hidden cursor waits just after the running clock.
//
// Without colours (NO_COLOR, or a terminal that has none) no colour is sent
// and the colours' meanings become attributes; in a locale that is not UTF-8
// the box characters are the terminal's line drawing and a letter the
// locale's character set lacks is its plain letter, so that no byte the
// terminal cannot take is sent.
class TerminalPicture {
 public:
  // After curses has started the terminal, and its colours when `colours`.
  void setUp(bool colours, bool utf8Locale);
  void show(const Console& console, bool windowTooSmall);
  // Everything is drawn again at the next show, on a terminal whose cursor
  // and colours are not known (after a resize, or curses' own drawing).
  void forget();
  // A cursor left hidden is shown again, before the terminal is given back.
  void giveCursorBack();

 private:
  // The colours and attributes in force on the terminal; unknown after curses
  // drew or the picture was forgotten.
  struct Pen {
    short foreground = -1;
    short background = -1;
    bool blink = false;
    bool bold = false;
    bool known = false;
    bool dim = false;
    bool reverse = false;
    // The terminal's line drawing in force (smacs); -1 not known.
    int lineDrawing = 0;
    bool operator==(const Pen&) const = default;
  };

  // What a code page 437 byte is sent as: its bytes, in the line drawing or
  // not.
  struct Glyph {
    std::string bytes;
    bool lineDrawing = false;
  };

  void forgetTerminal();
  Pen penOf(const Cell& cell) const;
  const Cell& wanted(const Console& console, int terminalRow, int column) const;
  bool changed(const Console& console, int terminalRow, int column) const;
  std::string moveText(int row, int column) const;
  std::string moveBetween(int fromRow, int fromColumn, int row, int column) const;
  bool eraseIsCheaper(const Console& console, int terminalRow, int column, int blanks,
                      int lastChanged) const;
  void moveTo(int row, int column);
  void usePen(const Pen& pen);
  void drawRow(const Console& console, int terminalRow);
  int blankRun(const Console& console, int terminalRow, int from, int lastChanged) const;
  void putCell(const Console& console, int terminalRow, int column);
  void placeCursor(const Console& console);
  void showTooSmall();
  void send();
  void setUpGlyphs(bool utf8Locale);
  int lineDrawingNotKnown() const;

  bool colours_ = true;
  bool utf8Locale_ = true;
  bool sixteenColours_ = false;
  bool wrapsAtTheEdge_ = true;  // am without xenl: the bottom-right cell would scroll
  bool tooSmallShown_ = false;
  int shownOffset_ = 0;
  int visibleRows_ = screenRows;
  // The terminal's cursor, -1 where it is not known; whether it is hidden.
  int row_ = -1;
  int column_ = -1;
  int cursorHidden_ = -1;  // -1: not known
  int cursorRow_ = -1;     // where the last show left a visible cursor
  int cursorColumn_ = -1;
  Pen pen_;
  std::string out_;
  struct Capabilities {
    std::string cup, hpa, vpa, cuf, cub, cub1, ech, sgr0, blink, bold, setaf, setab;
    std::string civis, cnorm, sc, rc, dim, rev, smacs, rmacs;
  } caps_;
  std::array<Glyph, 256> glyphs_{};
  std::array<std::array<Cell, screenColumns>, screenRows> shown_{};
  std::array<std::array<bool, screenColumns>, screenRows> shownValid_{};
};
