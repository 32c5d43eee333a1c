#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "support/scripted_console.hpp"

// Whole-screen pictures. A picture is a raw-string literal of 25 rows, one
// per line after the opening newline, in UTF-8; a row shorter than 80
// columns is blank to its end; ␀ (U+2400) stands for a cell of code 0. Every
// cell is compared.
::testing::AssertionResult screenIs(const ScriptedConsole& console, std::string_view picture);
// The same for a screen kept as its 25 CP437 rows (a held screen).
::testing::AssertionResult screenIs(const std::vector<std::string>& screen,
                                    std::string_view picture);

// A whole-screen picture of a screen inside the frame that drawFrame draws,
// written without the frame: one line for row 2, then one a row for rows 4
// to 23, each the 78 cells between the frame's sides (a shorter line is blank
// to its end). The frame's top, its version row, the credit on row 4, its
// bottom and a blank row 25 are added. A line of 80 cells is the whole row,
// sides included, for a screen that writes over them.
std::string framed(std::string_view inside);

// The frame's version row, as a picture writes it.
std::string frameVersionRow();

// The one comparison of pictures: the rows (UTF-8, one a line) of what was
// shown against those of the expected picture, row by row; a failure lists
// each differing row, expected above actual, then the whole of what was shown.
::testing::AssertionResult rowsAre(std::string_view shown, std::string_view expected);

// Colours where they carry meaning: a picture of the same form whose letters
// name a (foreground, background) pair from the legend; a blank cell or a
// row left short is not compared.
using ColourLegend = std::map<char, std::pair<int, int>>;
::testing::AssertionResult coloursAre(const ScriptedConsole& console, std::string_view picture,
                                      const ColourLegend& legend);
