#pragma once

#include <optional>
#include <string>
#include <string_view>

// What names a contest's files: the band letter and the start day, month
// and year as the dialog that asks for them forms the texts (the set-up pads
// day and month to two digits; the print set-up and the summary dialog keep
// one or two characters as typed).
struct ContestKey {
  std::string bandLetter;  // "V", "U", "S" (the summary dialog also "E")
  std::string day;
  std::string month;
  std::string year;
};

// The band a letter of the key names: "VHF", "UHF" or "SHF" for "V", "U"
// or "S"; nothing for any other text.
std::optional<std::string> bandNameOfLetter(std::string_view letter);

// The contest's base name, the name of its log file: band letter, day,
// apostrophe, month, apostrophe, the last character of the year
// ("V05'06'8").
std::string contestBaseName(const ContestKey& key);

// The key of a base name the set-up can form for the export's command line:
// a band letter V, U or S, two digits, apostrophe, two digits, apostrophe,
// one digit; the year is that last digit. Nothing for any other name.
[[nodiscard]] std::optional<ContestKey> contestKeyOfBaseName(std::string_view name);

// The companion files of a contest log, named after it with or without a
// drive: the totals file, the log summary file, the print file and the copy
// left at the end of work.
std::string contestTotalsName(std::string_view logName);
std::string logSummaryName(std::string_view logName);
std::string printCopyName(std::string_view logName);
std::string backupName(std::string_view logName);

// A file name on a drive: "A:" and the name.
std::string onDrive(std::string_view driveLetter, std::string_view name);
