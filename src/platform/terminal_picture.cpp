#include "platform/terminal_picture.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cwchar>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/terminal_mapping.hpp"

namespace {

std::string capability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return text;
}

bool flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

std::string withParameters(const std::string& capability, int first, int second = 0) {
  if (capability.empty()) return {};
  char* text = tiparm(capability.c_str(), first, second);
  return text != nullptr ? text : std::string();
}

bool isBlank(const Cell& cell) { return cell.character == ' ' || cell.character == 0; }

// The character in the locale's character set; none where the set lacks it.
std::optional<std::string> inLocaleCharset(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(character), &state);
  if (length == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(bytes, length);
}

}  // namespace

// Only a locale that is not UTF-8 draws lines; there, after a reset of the
// attributes or curses' own drawing, whether they are on is not known.
int TerminalPicture::lineDrawingNotKnown() const { return utf8Locale_ ? 0 : -1; }

void TerminalPicture::setUpGlyphs(bool utf8Locale) {
  for (int byte = 0; byte < 256; ++byte) {
    auto cp437Byte = static_cast<unsigned char>(byte == 0 ? ' ' : byte);
    Glyph& glyph = glyphs_[static_cast<std::size_t>(byte)];
    glyph = {utf8OfCp437(std::string(1, static_cast<char>(cp437Byte))), false};
    if (utf8Locale || (cp437Byte >= 32 && cp437Byte < 127)) continue;
    // Curses' table of the terminal's line drawing (terminfo's acsc), with
    // plain stand-ins (+, -, |) where the terminal has none.
    if (char key = lineDrawingKeyOfCp437(cp437Byte)) {
      chtype drawing = NCURSES_ACS(key);
      glyph.bytes = std::string(1, static_cast<char>(drawing & A_CHARTEXT));
      glyph.lineDrawing = (drawing & A_ALTCHARSET) != 0 && !caps_.smacs.empty();
    } else if (std::optional<std::string> bytes = inLocaleCharset(unicodeOfCp437(cp437Byte))) {
      glyph.bytes = *bytes;
    } else {
      glyph.bytes = cp437Byte < 128 ? std::string("?") : std::string(1, plainOfCp437(cp437Byte)[0]);
    }
  }
}

void TerminalPicture::setUp(bool colours, bool utf8Locale) {
  colours_ = colours;
  utf8Locale_ = utf8Locale;
  sixteenColours_ = colours && COLORS >= 16;
  caps_ = {capability("cup"),   capability("hpa"),   capability("vpa"),   capability("cuf"),
           capability("cub"),   capability("cub1"),  capability("ech"),   capability("sgr0"),
           capability("blink"), capability("bold"),  capability("setaf"), capability("setab"),
           capability("civis"), capability("cnorm"), capability("sc"),    capability("rc"),
           capability("dim"),   capability("rev"),   capability("smacs"), capability("rmacs")};
  setUpGlyphs(utf8Locale);
  // An erase takes the background in force only where the terminal says so.
  if (!flag("bce")) caps_.ech.clear();
  wrapsAtTheEdge_ = flag("am") && !flag("xenl");
  forget();
}

void TerminalPicture::forget() {
  tooSmallShown_ = false;
  forgetTerminal();
}

void TerminalPicture::forgetTerminal() {
  for (auto& row : shownValid_) row.fill(false);
  row_ = column_ = -1;
  pen_ = {};
  pen_.lineDrawing = lineDrawingNotKnown();
  cursorHidden_ = -1;
  cursorRow_ = cursorColumn_ = -1;
}

void TerminalPicture::giveCursorBack() {
  if (cursorHidden_ == 0) return;
  out_ += caps_.cnorm;
  send();
}

TerminalPicture::Pen TerminalPicture::penOf(const Cell& cell) const {
  int lineDrawing = glyphs_[cell.character].lineDrawing ? 1 : 0;
  if (!colours_) {
    attr_t attributes = attributesWithoutColour(cell.foreground, cell.background);
    return {-1,
            -1,
            (attributes & A_BLINK) != 0,
            (attributes & A_BOLD) != 0,
            true,
            (attributes & A_DIM) != 0,
            (attributes & A_REVERSE) != 0,
            lineDrawing};
  }
  return {cursesColourOfPc(cell.foreground & 15, sixteenColours_),
          cursesColourOfPc(cell.background & 7, false),
          (cell.foreground & 16) != 0,
          !sixteenColours_ && (cell.foreground & 8) != 0,
          true,
          false,
          false,
          lineDrawing};
}

const Cell& TerminalPicture::wanted(const Console& console, int terminalRow, int column) const {
  return console.cell(terminalRow + 1 + shownOffset_, column + 1);
}

bool TerminalPicture::changed(const Console& console, int terminalRow, int column) const {
  return !shownValid_[terminalRow][column] ||
         shown_[terminalRow][column] != wanted(console, terminalRow, column);
}

std::string TerminalPicture::moveText(int row, int column) const {
  return moveBetween(row_, column_, row, column);
}

// The shortest of the moves the terminal has; a place of -1 is not known.
std::string TerminalPicture::moveBetween(int fromRow, int fromColumn, int row, int column) const {
  if (row == fromRow && column == fromColumn) return {};
  std::string best = withParameters(caps_.cup, row, column);
  auto consider = [&](const std::string& move) {
    if (!move.empty() && (best.empty() || move.size() < best.size())) best = move;
  };
  if (row == fromRow && fromColumn >= 0) {
    consider(withParameters(caps_.hpa, column));
    if (column > fromColumn) consider(withParameters(caps_.cuf, column - fromColumn));
    if (column < fromColumn) {
      consider(withParameters(caps_.cub, fromColumn - column));
      std::string backspaces;
      for (int step = column; step < fromColumn && !caps_.cub1.empty(); ++step)
        backspaces += caps_.cub1;
      consider(backspaces);
    }
  }
  if (column == fromColumn && fromRow >= 0) consider(withParameters(caps_.vpa, row));
  return best;
}

void TerminalPicture::moveTo(int row, int column) {
  out_ += moveText(row, column);
  row_ = row;
  column_ = column;
}

// Only what differs from the pen in force; attributes can only be turned off
// all at once.
void TerminalPicture::usePen(const Pen& pen) {
  if (pen_ == pen) return;
  if (!pen_.known || (pen_.blink && !pen.blink) || (pen_.bold && !pen.bold) ||
      (pen_.dim && !pen.dim) || (pen_.reverse && !pen.reverse)) {
    out_ += caps_.sgr0;
    // The terminal's own colours, which are not ours; sgr0 may or may not
    // leave the line drawing.
    pen_ = {-1, -1, false, false, true, false, false, lineDrawingNotKnown()};
  }
  if (pen.lineDrawing != pen_.lineDrawing) out_ += pen.lineDrawing ? caps_.smacs : caps_.rmacs;
  if (pen.blink && !pen_.blink) out_ += caps_.blink;
  if (pen.bold && !pen_.bold) out_ += caps_.bold;
  if (pen.dim && !pen_.dim) out_ += caps_.dim;
  if (pen.reverse && !pen_.reverse) out_ += caps_.rev;
  if (pen.foreground != pen_.foreground) out_ += withParameters(caps_.setaf, pen.foreground);
  if (pen.background != pen_.background) out_ += withParameters(caps_.setab, pen.background);
  pen_ = pen;
}

void TerminalPicture::putCell(const Console& console, int terminalRow, int column) {
  const Cell& cell = wanted(console, terminalRow, column);
  shown_[terminalRow][column] = cell;
  shownValid_[terminalRow][column] = true;
  // Where the last cell of the screen would scroll it, it stays as it is.
  if (wrapsAtTheEdge_ && terminalRow == visibleRows_ - 1 && column == screenColumns - 1) return;
  moveTo(terminalRow, column);
  usePen(penOf(cell));
  out_ += glyphs_[cell.character].bytes;
  // Past the last column the cursor waits to wrap: its place is not known.
  if (++column_ >= screenColumns) row_ = column_ = -1;
}

// The blanks of one pen from `from` up to the last changed cell among them:
// changed or not, an erase makes them all what they should be.
int TerminalPicture::blankRun(const Console& console, int terminalRow, int from,
                              int lastChanged) const {
  const Pen pen = penOf(wanted(console, terminalRow, from));
  int run = 0;
  for (int column = from; column <= lastChanged; ++column) {
    const Cell& cell = wanted(console, terminalRow, column);
    if (!isBlank(cell) || !(penOf(cell) == pen)) break;
    if (changed(console, terminalRow, column)) run = column - from + 1;
  }
  return run;
}

// An erase leaves the cursor at the run's start, blanks leave it past them:
// the move to the row's next change decides.
bool TerminalPicture::eraseIsCheaper(const Console& console, int terminalRow, int column,
                                     int blanks, int lastChanged) const {
  int next = column + blanks;
  while (next <= lastChanged && !changed(console, terminalRow, next)) ++next;
  std::size_t viaErase = withParameters(caps_.ech, blanks).size();
  std::size_t viaBlanks = static_cast<std::size_t>(blanks);
  if (next <= lastChanged) {
    viaErase += moveBetween(terminalRow, column, terminalRow, next).size();
    viaBlanks += moveBetween(terminalRow, column + blanks, terminalRow, next).size();
  }
  return viaErase < viaBlanks;
}

void TerminalPicture::drawRow(const Console& console, int terminalRow) {
  int lastChanged = -1;
  for (int column = 0; column < screenColumns; ++column)
    if (changed(console, terminalRow, column)) lastChanged = column;
  for (int column = 0; column <= lastChanged;) {
    if (!changed(console, terminalRow, column)) {
      ++column;
      continue;
    }
    int blanks = isBlank(wanted(console, terminalRow, column)) && !caps_.ech.empty()
                     ? blankRun(console, terminalRow, column, lastChanged)
                     : 0;
    if (blanks > 0 && eraseIsCheaper(console, terminalRow, column, blanks, lastChanged)) {
      moveTo(terminalRow, column);
      usePen(penOf(wanted(console, terminalRow, column)));
      out_ += withParameters(caps_.ech, blanks);  // the cursor stays at the run's start
      for (int at = column; at < column + blanks; ++at) {
        shown_[terminalRow][at] = wanted(console, terminalRow, at);
        shownValid_[terminalRow][at] = true;
      }
      column += blanks;
      continue;
    }
    putCell(console, terminalRow, column);
    ++column;
    // A short run of unchanged cells in the pen in force costs less than
    // the move over it.
    int gapEnd = column;
    while (gapEnd <= lastChanged && !changed(console, terminalRow, gapEnd)) ++gapEnd;
    if (gapEnd > lastChanged || gapEnd == column || column_ != column) continue;
    std::size_t gapBytes = 0;
    bool samePen = true;
    for (int at = column; at < gapEnd && samePen; ++at) {
      const Cell& cell = wanted(console, terminalRow, at);
      samePen = penOf(cell) == pen_ && cell.character < 0x80;
      ++gapBytes;
    }
    if (samePen && gapBytes < moveText(terminalRow, gapEnd).size()) {
      for (; column < gapEnd; ++column) putCell(console, terminalRow, column);
    }
  }
}

void TerminalPicture::showTooSmall() {
  if (tooSmallShown_) return;
  tooSmallShown_ = true;
  attrset(A_NORMAL);
  erase();
  mvaddstr(0, 0, "Finestra troppo piccola:");
  mvaddstr(1, 0, "servono almeno 80x24.");
  mvaddstr(2, 0, "Allargarla per proseguire.");
  refresh();
  forgetTerminal();  // curses drew: the cursor and the colours are its own
}

void TerminalPicture::send() {
  std::size_t sent = 0;
  while (sent < out_.size()) {
    ssize_t written = write(STDOUT_FILENO, out_.data() + sent, out_.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // the terminal is gone; the keyboard will say so
    sent += static_cast<std::size_t>(written);
  }
  out_.clear();
}

void TerminalPicture::show(const Console& console, bool windowTooSmall) {
  if (windowTooSmall) {
    showTooSmall();
    return;
  }
  if (tooSmallShown_) {
    tooSmallShown_ = false;
    erase();
    refresh();
    forget();
  }
  int offset = LINES < screenRows && console.cursorRow > LINES ? screenRows - LINES : 0;
  if (offset != shownOffset_) {
    shownOffset_ = offset;
    for (auto& row : shownValid_) row.fill(false);
  }
  visibleRows_ = std::min(LINES, screenRows);
  int firstRow = -1, lastRow = -1;
  for (int y = 0; y < visibleRows_; ++y) {
    for (int x = 0; x < screenColumns; ++x) {
      if (!changed(console, y, x)) continue;
      if (firstRow < 0) firstRow = y;
      lastRow = y;
    }
  }
  if (!console.cursorShown && cursorHidden_ != 1) {
    out_ += caps_.civis;
    cursorHidden_ = 1;
  }
  int row = console.cursorRow - 1 - shownOffset_;
  int column = std::min(console.cursorColumn, screenColumns) - 1;
  // One row only: nothing scrolls between the save and the restore. DECSC
  // (ESC 7) keeps the colours too; another save leaves them unknown.
  bool stays = console.cursorShown && cursorHidden_ == 0 && row == cursorRow_ &&
               column == cursorColumn_ && row == row_ && column == column_ && firstRow >= 0 &&
               firstRow == lastRow && !caps_.sc.empty() && !caps_.rc.empty();
  const Pen savedPen = pen_;
  if (stays) out_ += caps_.sc;
  for (int y = firstRow; y >= 0 && y <= lastRow; ++y) drawRow(console, y);
  if (stays) {
    out_ += caps_.rc;
    row_ = row;
    column_ = column;
    pen_ = caps_.sc ==
                   "\x1b"
                   "7"
               ? savedPen
               : Pen{};
  } else {
    placeCursor(console);
  }
  send();
}

// A hidden cursor waits just after the running clock, where the clock's next
// digit is one backspace away; without a clock it stays where it is. The pen
// is left at the clock's colours, so that its next digit needs none.
void TerminalPicture::placeCursor(const Console& console) {
  const Console::ClockPlace& clock = console.runningClock;
  if (clock.length > 0) usePen(penOf(console.cell(clock.row, clock.column)));
  if (!console.cursorShown) {
    cursorRow_ = cursorColumn_ = -1;
    int clockRow = clock.row - 1 - shownOffset_;
    if (clock.length > 0 && clockRow >= 0 && clockRow < visibleRows_)
      moveTo(clockRow, std::min(clock.column - 1 + clock.length, screenColumns - 1));
    return;
  }
  cursorRow_ = console.cursorRow - 1 - shownOffset_;
  cursorColumn_ = std::min(console.cursorColumn, screenColumns) - 1;
  moveTo(cursorRow_, cursorColumn_);
  if (cursorHidden_ != 0) {
    out_ += caps_.cnorm;
    cursorHidden_ = 0;
  }
}
