#pragma once

#include <string>
#include <string_view>

// Text inside the program is code page 437, one byte a character.
// Source literals are UTF-8 and pass through cp437() once.
std::string cp437(std::string_view utf8);

// The Unicode character a code page 437 byte shows as.
char32_t unicodeOfCp437(unsigned char byte);

// The code page 437 byte of a Unicode character, or -1 when it has none.
int cp437OfUnicode(char32_t character);

// The plain ASCII form of a code page 437 byte of 128 and up: an accented
// letter without its accent (à is a, Ç is C), ß æ Æ as ss ae AE, and "?"
// where there is no such form.
std::string_view plainOfCp437(unsigned char byte);

// A CP437 text as UTF-8, for showing on a terminal or in a test message.
std::string utf8OfCp437(std::string_view text);
