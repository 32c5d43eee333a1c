#pragma once

#include <string>
#include <string_view>

// A code page 437 text in 7-bit printable ASCII: accented letters lose their
// accents (à becomes a, Ç becomes C), ß æ Æ become ss ae AE, control
// characters are dropped and any other character becomes "?".
std::string asciiFolded(std::string_view cp437Text);
