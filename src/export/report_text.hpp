#pragma once

#include <string>
#include <string_view>

// A code page 437 text as UTF-8 with the five XML specials escaped, for the
// report's HTML and SVG.
std::string markup(std::string_view cp437Text);

// A coordinate or length with one decimal, as SVG takes it.
std::string svgNumber(double value);
// The same, added to the end of a text.
void appendSvgNumber(std::string& text, double value);
