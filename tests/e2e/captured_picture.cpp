/*
 * Turns a fixture file and tmux's escape-coded screen capture into one notation, so that a test
 * can compare two plain strings. The fixture is read first, because its legend and its expected
 * picture steer the reading of the capture: they supply the style letters, the cells where a digit
 * is masked and the foreground accepted for a blank. Each captured line is split into cells with
 * their styles, and one style object passes through all the rows. Both pictures hold the text rows
 * first and the style rows after them.
 */
#include "e2e/captured_picture.hpp"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/screen_picture.hpp"

namespace {

constexpr int rows = 25;
constexpr int columns = 80;
// The UTF-8 bytes of the fixture's "╠═" and the placeholder; a text row that starts so is replaced
// whole, whatever follows on it.
constexpr std::string_view versionRowMark = "\u2560\u2550{version}";

struct Style {
  std::string foreground = "d";
  std::string background = "d";
  bool blink = false;
  std::string text() const { return foreground + "/" + background + (blink ? "+blink" : ""); }
};

// One "ESC [ ... m" of tmux's: the parameters change the style in force.
void applyGraphicRendition(const std::string& parameters, Style& style) {
  std::istringstream list(parameters);
  for (std::string item; std::getline(list, item, ';');) {
    // An empty parameter counts as 0: "5;;31" sets blink, resets everything, then sets foreground
    // 1.
    int code = item.empty() ? 0 : std::stoi(item);
    if (code == 0) {
      style = Style{};
    } else if (code == 5) {
      style.blink = true;
    } else if (code >= 30 && code <= 37) {
      style.foreground = std::to_string(code - 30);
    } else if (code >= 90 && code <= 97) {
      // The bright colours follow the eight plain ones: 93 becomes 93 - 90 + 8 = 11.
      style.foreground = std::to_string(code - 90 + 8);
    } else if (code >= 40 && code <= 47) {
      style.background = std::to_string(code - 40);
    } else if (code >= 100 && code <= 107) {
      style.background = std::to_string(code - 100 + 8);
    } else if (code == 39) {
      style.foreground = "d";
    } else if (code == 49) {
      style.background = "d";
    } else {
      // An attribute the notation cannot express stops the test instead of vanishing from the
      // picture.
      throw std::runtime_error("unexpected graphic rendition " + parameters);
    }
  }
}

std::size_t utf8Length(unsigned char lead) {
  // Expects the first byte of a character: 0xE2, which starts "║", gives 3. A continuation byte
  // would give a wrong length, so callers advance by whole characters.
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

struct Row {
  std::vector<std::string> characters;  // UTF-8, one a cell
  std::vector<Style> styles;
};

// tmux carries the style from one row to the next.
Row rowOfCapture(const std::string& line, Style& style) {
  Row row;
  for (std::size_t at = 0; at < line.size();) {
    if (line.compare(at, 2, "\x1b[") == 0) {
      std::size_t end = line.find('m', at);
      if (end == std::string::npos) throw std::runtime_error("cut escape sequence");
      // Changes the caller's style, which the following cells copy and the next row starts with.
      applyGraphicRendition(line.substr(at + 2, end - at - 2), style);
      at = end + 1;
      continue;
    }
    std::size_t length = utf8Length(static_cast<unsigned char>(line[at]));
    row.characters.push_back(line.substr(at, length));
    row.styles.push_back(style);
    at += length;
  }
  return row;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The cells of a fixture's text row, to find its "#" columns.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  for (std::size_t at = 0; at < row.size(); at += utf8Length(static_cast<unsigned char>(row[at])))
    cells.push_back(row.substr(at, utf8Length(static_cast<unsigned char>(row[at]))));
  return cells;
}

std::string backgroundOf(const std::string& style) {
  std::size_t slash = style.find('/');
  // For "7/1+blink" the slash is at 1 and the plus at 3, which leaves "1". Without a plus, find
  // returns npos and substr stops at the end of the string.
  return style.substr(slash + 1, style.find('+') - slash - 1);
}

// A blank shows its background only: any foreground passes for the
// expected one.
char letterOf(const Style& shown, bool blank, char expectedLetter,
              const std::map<std::string, char>& letterOfStyle,
              const std::map<char, std::string>& styleOfLetter) {
  // An exact match in the legend comes first; for a blank it must also be the expected letter.
  // Failing that, a blank that does not blink takes the expected letter when the backgrounds
  // agree, and otherwise its own letter or "?".
  auto letter = letterOfStyle.find(shown.text());
  if (letter != letterOfStyle.end() && (!blank || letter->second == expectedLetter))
    return letter->second;
  auto expectedStyle = styleOfLetter.find(expectedLetter);
  if (blank && expectedStyle != styleOfLetter.end() && !shown.blink &&
      backgroundOf(expectedStyle->second) == shown.background)
    return expectedLetter;
  return letter == letterOfStyle.end() ? '?' : letter->second;
}

}  // namespace

PictureFixture pictureFixture(const std::string& fixtureText) {
  PictureFixture fixture;
  std::string section;
  for (const std::string& line : linesOf(fixtureText)) {
    // Notes are dropped before the section is looked at, so they may also stand between picture
    // rows.
    if (line.rfind("//", 0) == 0) continue;
    if (section.empty() && line.rfind("cursor ", 0) == 0) {
      fixture.cursor = line.substr(7);
    } else if (section.empty() && line.rfind("style ", 0) == 0 && line.size() > 8) {
      // In "style A 7/1" the letter is at index 6 and the style starts at 8; the size check makes
      // sure that the style is not empty.
      fixture.letterOfStyle[line.substr(8)] = line[6];
    } else if (line == "text" || line == "styles") {
      section = line;
    } else if (section == "text" && line.starts_with(versionRowMark)) {
      fixture.picture += frameVersionRow() + "\n";
    } else if (!section.empty()) {
      fixture.picture += line + "\n";
    }
  }
  return fixture;
}

std::string pictureOfCapture(const std::string& captured, const PictureFixture& expected) {
  std::vector<std::string> lines = linesOf(captured);
  std::vector<std::string> expectedRows = linesOf(expected.picture);
  // Pads or cuts to 50 rows, so that the index rows + r below stays in range even for a short
  // fixture.
  expectedRows.resize(2 * rows);
  std::map<char, std::string> styleOfLetter;
  for (const auto& [text, letter] : expected.letterOfStyle) styleOfLetter[letter] = text;
  Style style;
  std::string text, styles;
  for (int r = 0; r < rows; ++r) {
    // A row missing from the capture is read as empty, and so becomes 80 blanks marked ".".
    Row row = rowOfCapture(r < static_cast<int>(lines.size()) ? lines[r] : "", style);
    std::vector<std::string> expectedText = cellsOf(expectedRows[r]);
    const std::string& expectedStyles = expectedRows[rows + r];
    for (std::size_t c = 0; c < columns; ++c) {
      if (c >= row.characters.size()) {
        text += ' ';
        styles += '.';
        continue;
      }
      const std::string& shown = row.characters[c];
      bool digit = shown.size() == 1 && shown[0] >= '0' && shown[0] <= '9';
      // Masks a digit only: a letter or a blank under "#" stays as shown and makes the comparison
      // fail.
      text += digit && c < expectedText.size() && expectedText[c] == "#" ? "#" : shown;
      styles +=
          letterOf(row.styles[c], shown == " ", c < expectedStyles.size() ? expectedStyles[c] : '?',
                   expected.letterOfStyle, styleOfLetter);
    }
    text += "\n";
    styles += "\n";
  }
  return text + styles;
}
