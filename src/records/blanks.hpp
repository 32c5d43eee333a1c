#pragma once

#include <string_view>

// Stored fields are padded with blanks to their width; these give the text
// they hold.
std::string_view withoutTrailingBlanks(std::string_view text);
std::string_view withoutBlanksAround(std::string_view text);
