/*
 * Converts between a contest's key and its base name, and derives the companion files' names by
 * adding an extension. The way back from a name is strict and gives only the last digit of the
 * year.
 */
#include "records/contest_key.hpp"

#include <cctype>

namespace {

// The cast matters because std::isdigit is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<std::string> bandNameOfLetter(std::string_view letter) {
  if (letter == "V") return "VHF";
  if (letter == "U") return "UHF";
  if (letter == "S") return "SHF";
  return std::nullopt;
}

std::string contestBaseName(const ContestKey& key) {
  // An empty year gives no digit; without the test, size() - 1 would wrap round and substr would
  // throw. "1998" gives "8".
  std::string yearDigit = key.year.empty() ? "" : key.year.substr(key.year.size() - 1);
  return key.bandLetter + key.day + "'" + key.month + "'" + yearDigit;
}

std::optional<ContestKey> contestKeyOfBaseName(std::string_view name) {
  // The length is tested first, which makes every fixed position used below valid. In "V05'06'8"
  // the digits stand at 1, 2, 4, 5 and 7, the apostrophes at 3 and 6.
  if (name.size() != 8 || std::string_view("VUS").find(name[0]) == std::string_view::npos) {
    return std::nullopt;
  }
  for (std::size_t at : {1, 2, 4, 5, 7}) {
    if (!isDigit(name[at])) return std::nullopt;
  }
  if (name[3] != '\'' || name[6] != '\'') return std::nullopt;
  return ContestKey{std::string(name.substr(0, 1)), std::string(name.substr(1, 2)),
                    std::string(name.substr(4, 2)), std::string(name.substr(7, 1))};
}

std::string contestTotalsName(std::string_view logName) { return std::string(logName) + ".DA1"; }

std::string logSummaryName(std::string_view logName) { return std::string(logName) + ".DA2"; }

std::string printCopyName(std::string_view logName) { return std::string(logName) + ".CPY"; }

std::string backupName(std::string_view logName) { return std::string(logName) + ".BAK"; }

std::string onDrive(std::string_view driveLetter, std::string_view name) {
  return std::string(driveLetter) + ":" + std::string(name);
}
