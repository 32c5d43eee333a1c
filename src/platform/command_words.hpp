#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a printer command: split at blanks, where single or double
// quotes hold a word with blanks together.
std::vector<std::string> commandWords(std::string_view command);
