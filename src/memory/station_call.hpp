#pragma once

#include <optional>
#include <string>
#include <string_view>

// The longest call a contact's record holds.
inline constexpr std::size_t stationCallLength = 10;

// A call as the memory keeps it: blanks around it dropped, upper-cased,
// letters, digits and "/" only, at most ten characters. Nothing for a text
// no call can be (a record with damaged bytes, a hand-edited line).
std::optional<std::string> stationCall(std::string_view text);

// The station behind a portable call: the longest "/"-separated part that
// holds a letter and a digit (DL/IK2XYZ/P gives IK2XYZ; the first such part
// of the greatest length). The call itself when it has no "/" or no part
// qualifies.
std::string baseCall(std::string_view call);
