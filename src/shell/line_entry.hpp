#pragma once

#include <optional>
#include <string>
#include <string_view>

// Takes a typed line apart as line input does: blanks and tabs in front are
// skipped; an entry that begins with a double quote runs to the next double
// quote, otherwise to the first comma or the end, less trailing blanks.
// Anything else after the entry (a comma outside quotes) refuses the line.
[[nodiscard]] std::optional<std::string> parseLineEntry(std::string_view line);

// The same for a numeric entry: empty gives 0, otherwise the line must be one
// number and nothing after it.
[[nodiscard]] std::optional<float> parseNumberEntry(std::string_view line);
