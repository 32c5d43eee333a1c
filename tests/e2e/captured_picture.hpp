#pragma once

#include <map>
#include <string>

// A terminal picture written the way the picture fixtures are: the rows of
// text, then the rows of styles, one letter a cell. A style is what tmux
// holds for a cell: "fg/bg" in the terminal's colour numbers (0-15, "d" the
// terminal's default), "+blink" when blinking; the fixture's legend gives
// each style its letter, and "." marks a blank that tmux kept off the end
// of its row. A style missing from the legend is shown as "?".
//
// In the fixture's text, "#" stands for a digit of a running clock, and a
// row that starts "╠═{version}" is the frame's version row as the program
// draws it, so the fixtures hold no version number of their own.
struct PictureFixture {
  std::map<std::string, char> letterOfStyle;
  std::string cursor;   // "row R column C shown|hidden", 1-based
  std::string picture;  // the text rows and the style rows, one per line
};

// Reads a fixture: "cursor ..." line, "style LETTER STYLE" lines, then
// "text", 25 rows, "styles", 25 rows. Lines starting with "//" are notes.
PictureFixture pictureFixture(const std::string& fixtureText);

// The output of `tmux capture-pane -p -e` as a picture in the fixture's
// notation; the digits under a "#" of the expected picture become "#".
std::string pictureOfCapture(const std::string& captured, const PictureFixture& expected);
