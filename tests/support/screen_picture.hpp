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

// Colours where they carry meaning: a picture of the same form whose letters
// name a (foreground, background) pair from the legend; a blank cell or a
// row left short is not compared.
using ColourLegend = std::map<char, std::pair<int, int>>;
::testing::AssertionResult coloursAre(const ScriptedConsole& console, std::string_view picture,
                                      const ColourLegend& legend);
