#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/qso_record.hpp"

// The radio's frequency of a stored contact, one line of the companion file
// beside the log ("NAME.FRQ"): "NNN;HHMM;CALL;HZ;MODE" and CR LF, the number
// in three digits, the call without its filling blanks, the hertz whole.
struct FrequencyLine {
  int number = 0;
  std::string time;  // 4
  std::string call;
  std::int64_t hertz = 0;
  std::string mode;  // Hamlib's name, "USB"; may be empty
  bool operator==(const FrequencyLine&) const = default;
};

std::string frequencyFileName(std::string_view logName);

std::string formatFrequencyLine(const FrequencyLine& line);

// The frequencies of a log's contacts by number. The file is appended to, so
// the last line for a number wins. A line that is not whole (no CR LF, a
// field missing or malformed), that names a number past the log's last
// record, or whose time and call differ from its record's is ignored; the
// other lines stand.
// The line that stands for one contact: the last whole line of its number
// that matches its record.
std::optional<FrequencyLine> frequencyOfContact(std::string_view fileBytes, int number,
                                                const QsoRecord& record);

std::map<int, FrequencyLine> frequenciesOfLog(std::string_view fileBytes,
                                              const std::vector<QsoRecord>& records);
