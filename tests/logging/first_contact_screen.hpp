#pragma once

#include <string>
#include <string_view>

// The whole screen of the first contact being entered at JN63GM, for
// screenIs: the contest heading, the "INPUT QSO" box and contact number 1
// above the six entry rows given (rows 10 to 15, written as for framed), and
// the statistics of a log still empty below them.
std::string firstContactScreen(std::string_view entryRows);
