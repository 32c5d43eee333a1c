#pragma once

#include <optional>
#include <string>
#include <string_view>

// The checks of QSO entry, shared with the correction of a stored contact.

// A typed time of one to four digits, 0-2359, as its four-character form
// ("930" becomes "0930"); empty otherwise. Minutes are not tested.
std::optional<std::string> acceptedTimeText(std::string_view typed);

// A report value as its six-character form, or empty when out of range:
// sent 310001-599999, received 310000-599999.
std::optional<std::string> acceptedRstSent(float value);
std::optional<std::string> acceptedRstReceived(float value);

// Calls are written into the contest totals file, whose line reading would
// split a comma.
bool isAcceptableCall(std::string_view call);
