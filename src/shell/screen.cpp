#include "shell/screen.hpp"

#include "records/number_text.hpp"
#include "shell/line_entry.hpp"

namespace {

constexpr unsigned char backspaceKey = 8;
constexpr unsigned char enterKey = 13;

const char* const creditText = "per Linux";                   // 9 characters
const char* const versionText = " Versione 1.0  dic. 2026 ";  // 25 characters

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

std::string Ui::editLine() {
  std::string line;
  for (;;) {
    Key key = console_.waitKeyFor(-1);
    if (key.size() != 1) continue;
    auto c = static_cast<unsigned char>(key[0]);
    if (c == enterKey) break;
    if (c == backspaceKey) {
      if (line.empty()) continue;
      line.pop_back();
      if (console_.cursorColumn > 1) {
        --console_.cursorColumn;
      } else if (console_.cursorRow > 1) {
        --console_.cursorRow;
        console_.cursorColumn = screenColumns;
      }
      console_.cell(console_.cursorRow, console_.cursorColumn) =
          Cell{' ', console_.foreground, console_.background};
      continue;
    }
    if (c < 32 || line.size() >= maxLineLength) continue;
    line += static_cast<char>(c);
    putCharacter(c);
  }
  newRow();
  return line;
}

std::string Ui::readLine(std::string_view prompt) {
  for (;;) {
    printText(prompt);
    printText("? ");
    if (auto entry = parseLineEntry(editLine())) return *entry;
    printLine("Ricominciare da capo");
  }
}

float Ui::readNumber(std::string_view prompt) {
  for (;;) {
    printText(prompt);
    printText("? ");
    if (auto value = parseNumberEntry(editLine())) return *value;
    printLine("Ricominciare da capo");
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
  if (key.size() == 1) key = upperCased(key);
  state.keyBuffer = key;
  return key;
}

Key Ui::pollKey() { return console_.pollKey(); }

Key Ui::pollKeyUntilNextSecond() { return console_.waitKeyFor(clock_.millisecondsToNextSecond()); }

void Ui::beep() { console_.beep(); }

void Ui::clearScreen() {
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
    printLine(std::string(77, ' '));
  }
}

void Ui::drawFrame() {
  const std::string doubleLine(78, '\xCD');
  clearScreen();
  setColour(Role::frame);
  printLine("\xC9" + doubleLine + "\xBB");
  printLine("\xBA" + std::string(78, ' ') + "\xBA");
  printLine("\xCC" + doubleLine + "\xB9");
  printText(std::string(65, ' '));
  setColour(Role::credit);
  printText(std::string("  ") + creditText + "  ");
  setColour(Role::version);
  locate(3, 3);
  printText(versionText);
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
  printText("\xC8" + doubleLine + "\xBC");
  setColour(Role::text);
  state.blankLine = std::string(75, ' ');
}

void pressKeyPause(Ui& ui) {
  ui.locate(22, 23);
  ui.setColour(Role::keyPause);
  ui.printLine("   Premi un tasto per proseguire   ");
  ui.setColour(Role::text);
  ui.waitKey();
  ui.locate(22, 23);
  ui.printLine(std::string(35, ' '));
}

Key waitKeyAmong(Ui& ui, std::string_view keys) {
  for (;;) {
    Key key = ui.waitKey();
    if (key.size() == 1 && keys.find(key[0]) != std::string_view::npos) return key;
    ui.beep();
  }
}
