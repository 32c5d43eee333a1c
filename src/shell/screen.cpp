/*
 * Implements the drawing and line input that the screens share, on top of the console's cell grid,
 * cursor and colours. Text passes through putCharacter, which writes a cell in the colours in
 * force and wraps or scrolls as needed. Line input works in an EntryField fixed when the prompt
 * has been printed: editLine collects keys and redraws the field, the parser accepts or refuses
 * the line, and a refusal starts the same field again without reprinting the prompt. Cursor and
 * colours are shared by all callers, so a routine that must leave them unchanged saves and
 * restores them itself.
 */
#include "shell/screen.hpp"

#include <algorithm>

#include "records/number_text.hpp"
#include "shell/line_entry.hpp"

namespace {

constexpr unsigned char backspaceKey = 8;
constexpr unsigned char enterKey = 13;

}  // namespace

void Ui::locate(int row, int column) {
  console_.cursorRow = row;
  console_.cursorColumn = column;
}

void Ui::setColour(int foreground, int background) {
  console_.foreground = static_cast<std::uint8_t>(foreground);
  console_.background = static_cast<std::uint8_t>(background);
}

void Ui::setColour(Role role) {
  const Colours colours = coloursOf(role);
  setColour(colours.foreground, colours.background);
}

ScopedColour::ScopedColour(Ui& ui, Role role)
    : ui_(ui), previous_{ui.console().foreground, ui.console().background} {
  ui_.setColour(role);
}

ScopedColour::~ScopedColour() { ui_.setColour(previous_.foreground, previous_.background); }

void Ui::newRow() {
  console_.cursorColumn = 1;
  // On the bottom row the contents move up and the cursor row stays, so it does not pass
  // screenRows.
  if (console_.cursorRow >= screenRows) {
    console_.scrollUp(console_.background);
  } else {
    ++console_.cursorRow;
  }
}

// A character written in column 80 leaves the cursor past the row's end; only
// the next character moves it to a new row, so printLine after it does not
// leave an empty row.
void Ui::putCharacter(unsigned char character) {
  if (console_.cursorColumn > screenColumns) newRow();
  console_.cell(console_.cursorRow, console_.cursorColumn) =
      Cell{character, console_.foreground, console_.background};
  ++console_.cursorColumn;
}

void Ui::printText(std::string_view text) {
  for (char c : text) putCharacter(static_cast<unsigned char>(c));
}

void Ui::printNumber(float value) { printText(numberText(value) + " "); }

void Ui::printLine(std::string_view text) {
  printText(text);
  newRow();
}

// The entry's field runs from where it starts to column 79 of its row; a
// longer line shows its end there, so typing never reaches the frame or the
// rows below.
Ui::EntryField Ui::startField(int proposalWidth) {
  EntryField field;
  field.row = console_.cursorRow;
  field.column = std::min(console_.cursorColumn, screenColumns);
  // An entry starting in column 20 gets 60 cells, columns 20 to 79. A prompt that fills its row
  // leaves the cursor in column 81; it is brought back to 80 and the width is held at 1.
  field.width = std::max(1, screenColumns - field.column);
  field.shown = std::clamp(proposalWidth, 0, field.width);
  return field;
}

// Writes the text at the field's start and blanks what the field showed
// beyond it; the cursor stays behind the text.
void Ui::showInField(EntryField& field, std::string_view text) {
  locate(field.row, field.column);
  printText(text);
  const int written = static_cast<int>(text.size());
  // Only the leftover cells are blanked: after 10 shown cells, a text of 4 is followed by 6
  // blanks. Callers cut the text to the field's width first, otherwise it would wrap.
  for (int column = written; column < field.shown; ++column) putCharacter(' ');
  field.shown = written;
  locate(field.row, field.column + written);
}

void Ui::echoLine(EntryField& field, const std::string& line) {
  const std::size_t width = static_cast<std::size_t>(field.width);
  showInField(field, line.size() > width ? std::string_view(line).substr(line.size() - width)
                                         : std::string_view(line));
  field.refusalShown = false;
}

// The refusal takes the refused line's place with a beep; the first key
// typed erases it.
void Ui::refuseLine(EntryField& field) {
  constexpr std::string_view refusalText = "Ricominciare da capo";
  showInField(field, refusalText.substr(0, static_cast<std::size_t>(field.width)));
  locate(field.row, field.column);
  field.refusalShown = true;
  beep();
}

// Printable keys and Backspace edit the line; the first of them erases the
// proposal or refusal the field shows. A key past the longest line beeps.
std::string Ui::editLine(EntryField& field) {
  std::string line;
  for (;;) {
    Key key = console_.waitKeyFor(-1);
    // Empty keys and keys of more than one character do not edit the line.
    if (key.size() != 1) continue;
    auto c = static_cast<unsigned char>(key[0]);
    if (c == enterKey) break;
    if (c == backspaceKey) {
      // Backspace on an empty line still reaches the echo below, which is how it erases a proposal
      // or refusal.
      if (!line.empty()) line.pop_back();
    } else if (c < 32) {
      continue;
    } else if (line.size() >= maxLineLength) {
      beep();
      continue;
    } else {
      line += static_cast<char>(c);
    }
    echoLine(field, line);
    if (edited_ != nullptr) tellEdited(line);
  }
  // Enter pressed straight after a refusal has echoed nothing yet, so the refusal is erased here.
  // A proposal stays visible in that case, and the line returned is empty.
  if (field.refusalShown) echoLine(field, line);
  return line;
}

std::string Ui::readLine(std::string_view prompt, int proposalWidth) {
  printText(prompt);
  printText("? ");
  EntryField field = startField(proposalWidth);
  for (;;) {
    if (auto entry = parseLineEntry(editLine(field))) {
      newRow();
      return *entry;
    }
    refuseLine(field);
  }
}

std::string Ui::readLine(std::string_view prompt, const LineWatcher& edited) {
  // The destructor clears the pointer however readLine ends, an exception included, so edited_
  // does not outlive the caller's watcher.
  struct Watching {
    const LineWatcher*& watcher;
    ~Watching() { watcher = nullptr; }
  } watching{edited_};
  edited_ = &edited;
  return readLine(prompt);
}

void Ui::tellEdited(const std::string& line) {
  const int row = console_.cursorRow;
  const int column = console_.cursorColumn;
  const int foreground = console_.foreground;
  const int background = console_.background;
  (*edited_)(line);
  setColour(foreground, background);
  locate(row, column);
}

float Ui::readNumber(std::string_view prompt, int proposalWidth) {
  printText(prompt);
  printText("? ");
  EntryField field = startField(proposalWidth);
  for (;;) {
    if (auto value = parseNumberEntry(editLine(field))) {
      newRow();
      return *value;
    }
    refuseLine(field);
  }
}

Key Ui::readKey() {
  for (;;) {
    Key key = console_.waitKeyFor(-1);
    if (!key.empty()) return key;
  }
}

Key Ui::waitKey() {
  Key key = readKey();
  // Only single characters are upper-cased; the code of a longer key is returned as it came.
  if (key.size() == 1) key = upperCased(key);
  return key;
}

Key Ui::pollKey() { return console_.pollKey(); }

Key Ui::pollKeyUntilNextSecond() { return console_.waitKeyFor(clock_.millisecondsToNextSecond()); }

Key Ui::pollKeyUntilNextMinute() {
  return console_.waitKeyForClock(clock_.millisecondsToNextMinute());
}

void Ui::beep() { console_.beep(); }

void Ui::showFor(int milliseconds) { console_.showFor(milliseconds); }

void Ui::clearScreen() {
  // Cells are written directly, not printed, so filling the last row cannot scroll the screen.
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      console_.cell(row, column) = Cell{' ', console_.foreground, console_.background};
    }
  }
  locate(1, 1);
}

void Ui::clearRows(int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    locate(row, 3);
    // 77 blanks cover columns 3 to 79 and spare the border in column 80. On row 25 the printLine
    // would scroll the screen.
    printLine(std::string(77, ' '));
  }
}

static_assert(Ui::blankLine.size() == 75 &&
              Ui::blankLine.find_first_not_of(' ') == std::string_view::npos);

void Ui::drawFrame() {
  const std::string doubleLine(78, '\xCD');
  clearScreen();
  setColour(Role::frame);
  printLine("\xC9" + doubleLine + "\xBB");
  printLine("\xBA" + std::string(78, ' ') + "\xBA");
  printLine("\xCC" + doubleLine + "\xB9");
  // 65 blanks and the 13 characters of the padded credit fill columns 1 to 78, which puts the
  // credit itself in column 68. The borders of this row are added further down.
  printText(std::string(65, ' '));
  setColour(Role::credit);
  printText("  " + std::string(frameCreditText) + "  ");
  setColour(Role::version);
  locate(3, 3);
  printText(frameVersionText);
  setColour(Role::frame);
  locate(4, 1);
  printText("\xBA");
  locate(4, 80);
  printText("\xBA");
  for (int row = 5; row <= 23; ++row) {
    locate(row, 1);
    printText("\xBA" + std::string(78, ' ') + "\xBA");
  }
  locate(24, 1);
  // printText leaves the cursor past column 80 on row 24, so callers must locate before printing.
  printText("\xC8" + doubleLine + "\xBC");
  setColour(Role::text);
}

void pressKeyPause(Ui& ui, const std::function<void()>& waitForKey) {
  ui.locate(22, 23);
  ui.setColour(Role::keyPause);
  ui.printLine("   Premi un tasto per proseguire   ");
  ui.setColour(Role::text);
  if (waitForKey)
    waitForKey();
  else
    ui.waitKey();
  ui.locate(22, 23);
  // 35 blanks, exactly the prompt's length, drawn in the text colours unless waitForKey changed
  // them.
  ui.printLine(std::string(35, ' '));
}

void showStoredAnswer(Ui& ui, int row, int column, std::string_view value) {
  ui.locate(row, column);
  ui.printText(std::string(static_cast<std::size_t>(std::max(0, screenColumns - column)), ' '));
  ui.locate(row, column);
  ui.printText(value);
}

Key waitKeyAmong(Ui& ui, std::string_view keys) {
  for (;;) {
    Key key = ui.waitKey();
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key;
    ui.beep();
  }
}
