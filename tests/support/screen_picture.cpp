/*
 * Checks an 80 by 25 text screen against pictures written in UTF-8 and reports where they differ.
 * Screen cells are single CP437 bytes, so a picture is first turned into CP437, where padding and
 * column numbers can count bytes; for texts, both sides are then turned into UTF-8 and compared
 * line by line in rowsAre. Colours take the same first step, but the cells then serve as keys into
 * a legend. framed works the other way and builds a picture for screenIs to read.
 */
#include "support/screen_picture.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "shell/screen.hpp"

namespace {

// A cell of code 0 looks blank on screen; pictures write it as this sign so
// that it differs from a blank.
constexpr std::string_view nulSign = "\u2400";

// One cell can become several bytes here, so padding or cutting to a width has to come before this
// call.
std::string pictureText(std::string_view cells) {
  std::string text;
  for (char cell : cells) text += cell == '\0' ? std::string(nulSign) : utf8OfCp437({&cell, 1});
  return text;
}

std::string cp437OfPicture(std::string_view row) {
  std::string utf8(row);
  // The sign is three bytes in UTF-8 but one cell on screen. Each pass turns one into a single
  // zero byte, so the loop ends when none is left.
  for (std::size_t at; (at = utf8.find(nulSign)) != std::string::npos;)
    utf8.replace(at, nulSign.size(), 1, '\0');
  return cp437(utf8);
}

// The picture's rows, as CP437 text; the line after the opening quote is
// not a row.
std::vector<std::string> pictureRows(std::string_view picture) {
  if (!picture.empty() && picture.front() == '\n') picture.remove_prefix(1);
  std::vector<std::string> rows;
  while (!picture.empty()) {
    // A newline ends a row and does not start another: "a\n\n" gives the two rows "a" and "".
    std::size_t end = picture.find('\n');
    rows.push_back(cp437OfPicture(picture.substr(0, end)));
    if (end == std::string_view::npos) break;
    picture.remove_prefix(end + 1);
  }
  return rows;
}

// Pads to two characters, " 7" beside "12", so the rows of a failure line up.
std::string rowLabel(int row) { return (row < 10 ? " " : "") + std::to_string(row); }

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// One row inside the frame: its 78 cells between the sides, or a whole row
// of 80 cells as it is.
std::string frameRow(std::string_view given, std::string_view credit) {
  std::string cells = cp437OfPicture(given);
  // A row of 80 cells brings its own sides, so it gets neither padding nor credit.
  if (cells.size() == screenColumns) return std::string(given);
  cells.resize(screenColumns - 2, ' ');
  constexpr std::size_t creditCell = 66;  // column 68
  // Index 0 is column 2, as the left side takes column 1. The credit goes in only where its cells
  // are blank, so text the picture has there wins; a row blank from here on gives npos, the
  // largest value, and passes.
  if (!credit.empty() && cells.find_first_not_of(' ', creditCell) >= creditCell + credit.size())
    cells.replace(creditCell, credit.size(), credit);
  return "\u2551" + pictureText(cells) + "\u2551";
}

}  // namespace

::testing::AssertionResult rowsAre(std::string_view shown, std::string_view expected) {
  const std::vector<std::string_view> shownRows = linesOf(shown);
  const std::vector<std::string_view> expectedRows = linesOf(expected);
  std::string differences;
  // Runs to the longer of the two, so a missing or surplus row counts as a difference.
  for (std::size_t at = 0; at < std::max(shownRows.size(), expectedRows.size()); ++at) {
    std::string_view want = at < expectedRows.size() ? expectedRows[at] : "(no row)";
    std::string_view got = at < shownRows.size() ? shownRows[at] : "(no row)";
    if (want == got) continue;
    differences += "row " + rowLabel(static_cast<int>(at) + 1) + " expected |" + std::string(want) +
                   "|\n" + "       actual   |" + std::string(got) + "|\n";
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the picture differs:\n"
                                       << differences << "whole picture shown:\n"
                                       << shown;
}

::testing::AssertionResult screenIs(const ScriptedConsole& console, std::string_view picture) {
  std::vector<std::string> screen;
  for (int row = 1; row <= screenRows; ++row) screen.push_back(console.row(row));
  return screenIs(screen, picture);
}

::testing::AssertionResult screenIs(const std::vector<std::string>& screen,
                                    std::string_view picture) {
  std::string shown;
  for (const std::string& row : screen) shown += pictureText(row) + "\n";
  std::vector<std::string> rows = pictureRows(picture);
  if (rows.size() != screenRows || screen.size() != screenRows)
    return ::testing::AssertionFailure()
           << "the picture has " << rows.size() << " rows, not " << screenRows << "; the screen:\n"
           << shown;
  std::string expected;
  for (std::string row : rows) {
    // Done while a cell is still one byte; after pictureText the size would no longer be the
    // width.
    row.resize(screenColumns, ' ');
    expected += pictureText(row) + "\n";
  }
  return rowsAre(shown, expected);
}

// Two signs stand before the text and one after, hence the 3: a text of 10 leaves 67 to fill. The
// text's size is taken as its width, so it must be one byte a column.
std::string frameVersionRow() {
  return "╠═" + std::string(frameVersionText) +
         repeated("═", screenColumns - 3 - static_cast<int>(frameVersionText.size())) + "╣";
}

std::string framed(std::string_view inside) {
  constexpr std::size_t insideRows = 21;  // rows 2 and 4 to 23
  if (!inside.empty() && inside.front() == '\n') inside.remove_prefix(1);
  std::vector<std::string_view> lines = linesOf(inside);
  if (lines.size() > insideRows)
    throw std::invalid_argument("a framed picture has " + std::to_string(lines.size()) +
                                " rows inside the frame, not " + std::to_string(insideRows));
  // Lines left out become empty ones, which frameRow fills with blanks.
  lines.resize(insideRows);
  const std::string line = repeated("\u2550", screenColumns - 2);
  std::string picture = "\n\u2554" + line + "\u2557\n";
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (at == 1) picture += frameVersionRow() + "\n";
    picture += frameRow(lines[at], at == 1 ? frameCreditText : "") + "\n";
  }
  // The first newline ends row 24 and the second makes the blank row 25, which brings the picture
  // to the 25 rows screenIs demands.
  return picture + "\u255a" + line + "\u255d\n\n";
}

::testing::AssertionResult coloursAre(const ScriptedConsole& console, std::string_view picture,
                                      const ColourLegend& legend) {
  std::vector<std::string> rows = pictureRows(picture);
  if (rows.size() != screenRows)
    return ::testing::AssertionFailure()
           << "the colour picture has " << rows.size() << " rows, not " << screenRows;
  std::string differences;
  for (int row = 1; row <= screenRows; ++row) {
    const std::string& letters = rows[row - 1];
    for (std::size_t i = 0; i < letters.size() && i < screenColumns; ++i) {
      if (letters[i] == ' ') continue;
      auto wanted = legend.find(letters[i]);
      // A letter outside the legend is a mistake in the test, so it fails at once and the
      // differences gathered so far are not shown.
      if (wanted == legend.end())
        return ::testing::AssertionFailure() << "no colour for '" << letters[i] << "'";
      const int column = static_cast<int>(i) + 1;
      auto actual = console.colourAt(row, column);
      if (actual == wanted->second) continue;
      differences += "row " + rowLabel(row) + " column " + std::to_string(column) + " '" +
                     letters[i] + "': expected " + std::to_string(wanted->second.first) + " on " +
                     std::to_string(wanted->second.second) + ", actual " +
                     std::to_string(actual.first) + " on " + std::to_string(actual.second) + "\n";
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colours differ:\n" << differences;
}
