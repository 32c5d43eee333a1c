#pragma once

#include <string>
#include <string_view>

// The one way numbers become text and back, on screen and in files.

// Decimal text of a 32-bit float: one leading blank when not negative, no
// trailing blank; whole numbers without a point, fractions in their shortest
// digits without a zero before the point, 10,000,000 and above in exponent
// form.
std::string numberText(float value);

// The value of the decimal number at the start of a text; 0 when there is
// none.
float numberValue(std::string_view text);

// Whether the whole text (blanks around it allowed) is one number.
[[nodiscard]] bool isWholeNumberText(std::string_view text);

// To the nearest whole number, a half going to the even neighbour.
long roundHalfEven(double value);

// Right-justified: the text with `width` blanks in front, of which the last
// `width` characters are taken.
std::string lastCharacters(std::string_view text, std::size_t width);

// Left-justified: filled with `fill` on the right and cut to `width`.
std::string fitted(std::string_view text, std::size_t width, char fill = ' ');

std::string upperCased(std::string_view text);
