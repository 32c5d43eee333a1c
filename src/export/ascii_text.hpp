#pragma once

#include <string>
#include <string_view>

// A code page 437 text in 7-bit printable ASCII: accented letters lose their
// accents (à becomes a, Ç becomes C), ß æ Æ become ss ae AE, control
// characters are dropped and any other character becomes "?".
std::string asciiFolded(std::string_view cp437Text);

// A call sign as the electronic logs can carry it: letters, digits and "/",
// in capitals; an accented letter becomes its plain capital (à becomes A)
// and any other character is dropped.
std::string callFolded(std::string_view cp437Call);

// The text with every one of the delimiters dropped, so that a text from a
// contest file cannot end a field or a tag of the output early.
std::string withoutDelimiters(std::string_view text, std::string_view delimiters);
