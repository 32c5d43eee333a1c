#pragma once

#include <cstddef>
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// The call-history file that contest loggers share: "#" comment lines, then
// a "!!Order!!,Call,...,Loc1,..." line naming, in order, the comma-separated
// columns of every later line.

inline constexpr std::size_t callHistoryCapacity = 200000;
// A longer line is no station line and is skipped.
inline constexpr std::size_t longestCallHistoryLine = 4096;

// Why some or all of the file was not taken.
enum class CallHistoryNotice { none, missing, unreadable, notRegularFile, noOrderOrCall, capped };

struct ArchivedStation {
  std::string call;
  std::string locator;  // six characters, four (a big square) or none
};

struct CallHistory {
  std::vector<ArchivedStation> stations;
  CallHistoryNotice notice = CallHistoryNotice::none;
};

// The file's bytes read piece by piece, as they come from the disk.
class CallHistoryReader {
 public:
  // False once nothing more is wanted: the header is bad or the capacity is
  // full and one more call was seen.
  bool take(std::string_view bytes);
  CallHistory finish();

 private:
  bool takeLine(std::string_view line);
  bool takeHeader(std::string_view line);
  bool takeStation(std::string_view line);

  CallHistory history_;
  std::string pending_;
  std::vector<std::string_view> values_;  // of the line in hand
  bool overlong_ = false;
  bool started_ = false;
  bool headerSeen_ = false;
  bool done_ = false;
  std::size_t callColumn_ = 0;
  std::size_t locatorColumn_ = 0;
  bool hasLocatorColumn_ = false;
};

CallHistory parseCallHistory(std::string_view bytes);

// The file at `path`, links followed; a missing, unreadable or irregular
// file gives its notice and no station.
// A stop request ends the reading early.
CallHistory readCallHistoryFile(const std::filesystem::path& path, std::stop_token stop = {});

// The notice's text on the index, code page 437 (all ASCII); empty for none.
std::string callHistoryNoticeText(CallHistoryNotice notice);
