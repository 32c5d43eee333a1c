/*
 * Compares a console screen with a picture drawn in the test source and reports the differences as
 * readable text. The picture is split into rows and turned from UTF-8 into CP437, so that one byte
 * is one cell; for messages the cells go back to UTF-8. A live console and a kept screen end in
 * the same row comparison. The colour check splits its picture the same way, but looks each letter
 * up in a legend.
 */
#include "support/screen_picture.hpp"

#include <string>
#include <vector>

#include "platform/cp437.hpp"

namespace {

// A cell of code 0 looks blank on screen; pictures write it as this sign so
// that it differs from a blank.
constexpr std::string_view nulSign = "\u2400";

std::string pictureText(std::string_view cells) {
  std::string text;
  for (char cell : cells) text += cell == '\0' ? std::string(nulSign) : utf8OfCp437({&cell, 1});
  return text;
}

std::string cp437OfPicture(std::string_view row) {
  std::string utf8(row);
  // Each turn puts one zero byte in place of the sign's three UTF-8 bytes, so a cell stays one
  // byte wide and the loop ends when no sign is left.
  for (std::size_t at; (at = utf8.find(nulSign)) != std::string::npos;)
    utf8.replace(at, nulSign.size(), 1, '\0');
  return cp437(utf8);
}

// The picture's rows, as CP437 text; the line after the opening quote is
// not a row.
std::vector<std::string> pictureRows(std::string_view picture) {
  if (!picture.empty() && picture.front() == '\n') picture.remove_prefix(1);
  std::vector<std::string> rows;
  // A newline after the last row adds no empty row: "a\nb\n" and "a\nb" both give two rows, while
  // "a\n\nb" gives three.
  while (!picture.empty()) {
    std::size_t end = picture.find('\n');
    rows.push_back(cp437OfPicture(picture.substr(0, end)));
    if (end == std::string_view::npos) break;
    picture.remove_prefix(end + 1);
  }
  return rows;
}

std::string rowLabel(int row) { return (row < 10 ? " " : "") + std::to_string(row); }

}  // namespace

::testing::AssertionResult screenIs(const ScriptedConsole& console, std::string_view picture) {
  std::vector<std::string> screen;
  for (int row = 1; row <= screenRows; ++row) screen.push_back(console.row(row));
  return screenIs(screen, picture);
}

::testing::AssertionResult screenIs(const std::vector<std::string>& screen,
                                    std::string_view picture) {
  std::string whole;
  for (const std::string& row : screen) whole += pictureText(row) + "\n";
  std::vector<std::string> rows = pictureRows(picture);
  // Both counts must hold before the loop below, which indexes the two vectors by row - 1.
  if (rows.size() != screenRows || screen.size() != screenRows)
    return ::testing::AssertionFailure()
           << "the picture has " << rows.size() << " rows, not " << screenRows << "; the screen:\n"
           << whole;
  std::string differences;
  for (int row = 1; row <= screenRows; ++row) {
    std::string expected = rows[row - 1];
    // Strings of different length never compare equal, so a row of 6 letters gets 74 blanks to
    // match the 80 cells of the screen.
    expected.resize(screenColumns, ' ');
    const std::string& actual = screen[row - 1];
    if (actual == expected) continue;
    differences += "row " + rowLabel(row) + " expected |" + pictureText(expected) + "|\n" +
                   "       actual   |" + pictureText(actual) + "|\n";
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs:\n"
                                       << differences << "whole screen:\n"
                                       << whole;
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
      // A letter outside the legend fails at once, before any colour differences gathered so far
      // are reported.
      if (wanted == legend.end())
        return ::testing::AssertionFailure() << "no colour for '" << letters[i] << "'";
      // The index into the row counts from 0, console columns from 1.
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
