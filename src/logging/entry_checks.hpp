#pragma once

#include <optional>
#include <string>
#include <string_view>

// The checks of QSO entry, shared with the correction of a stored contact.

// A typed time of one to four digits, 0-2359, as its four-character form
// ("930" becomes "0930"); empty otherwise. Minutes are not tested.
[[nodiscard]] std::optional<std::string> acceptedTimeText(std::string_view typed);

// A whole report value as its six-character form, or empty when out of range:
// sent 310001-599999, received 310000-599999.
[[nodiscard]] std::optional<std::string> acceptedRstSent(float value);
[[nodiscard]] std::optional<std::string> acceptedRstReceived(float value);

// A call holds only letters A to Z (in either case: a correction keeps the
// case typed), digits and "/", so every file that later carries it (the
// totals file, the printed sheets, the exports) takes it as typed. Empty
// passes: what an empty answer means is the caller's.
[[nodiscard]] bool isAcceptableCall(std::string_view call);
