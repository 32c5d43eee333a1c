#pragma once

#include <string>
#include <string_view>
#include <vector>

// The items of a text file, as the system's line reading takes them: blanks
// in front of an item are skipped; an item that begins with a double quote
// runs to the next double quote; otherwise it runs to the first comma or the
// end of the line, and trailing blanks are removed. Nothing after an end of
// file mark (Ctrl-Z) is read.
std::vector<std::string> textItems(std::string_view content);

// One value a line: the first item of each line read alone, "" for a line
// without one. A quote or a comma in a line changes that value only, never
// the lines after it.
std::vector<std::string> lineItems(std::string_view content);

// One value a line, taken from the whole line: the item reading applied to
// each line alone, except that a comma does not end the value (a quoted
// value still ends at its closing quote). A hand-edited "Via Roma, 5" stays
// one value, never shifting the lines after it.
std::vector<std::string> wholeLineItems(std::string_view content);

// How many lines the text has up to its last one that holds more than
// blanks (a lone CR ends a line as CR LF does).
std::size_t filledLineCount(std::string_view content);

// The lines as a text file's bytes, each ended by CR LF.
std::string crLfText(const std::vector<std::string>& lines);
