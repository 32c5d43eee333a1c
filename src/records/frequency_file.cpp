/*
 * Formats and reads the lines that tie a radio frequency to a stored contact. Reading runs through
 * eachLine, which cuts the bytes at CR LF and passes on what parseLine accepts; the two lookups
 * then keep the lines whose number, time and call fit the record. Rejected lines are skipped
 * without a report, and a later match replaces an earlier one.
 */
#include "records/frequency_file.hpp"

#include <cctype>
#include <charconv>
#include <optional>

#include "records/blanks.hpp"

namespace {

bool allDigits(std::string_view text) {
  // Without this an empty field would pass the loop and count as a number.
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Empty text passes, because a line may carry no mode.
bool isModeName(std::string_view text) {
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  }
  return true;
}

template <typename Number>
std::optional<Number> digitsValue(std::string_view text) {
  Number value = 0;
  // std::from_chars would take a leading minus, so the digits are checked first. A value too large
  // for Number comes back as an error and gives nothing.
  if (!allDigits(text)) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<FrequencyLine> parseLine(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    std::size_t at = text.find(';');
    // With no semicolon left, `at` is npos and substr yields the rest, so the last field is stored
    // before the loop ends. Empty fields are kept: "007;0945;CALL;144300000;" still has five, the
    // mode being empty.
    fields.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  // The field count must be tested first, since the other conditions index the fields.
  if (fields.size() != 5 || fields[0].size() != 3 || fields[1].size() != 4 ||
      !allDigits(fields[1]) || fields[2].empty() || fields[2].find(' ') != std::string_view::npos ||
      !isModeName(fields[4]))
    return std::nullopt;
  std::optional<int> number = digitsValue<int>(fields[0]);
  std::optional<std::int64_t> hertz = digitsValue<std::int64_t>(fields[3]);
  // Refusing 0 here is what lets frequenciesOfLog index its records with number - 1.
  if (!number || *number < 1 || !hertz || *hertz <= 0) return std::nullopt;
  return FrequencyLine{*number, std::string(fields[1]), std::string(fields[2]), *hertz,
                       std::string(fields[4])};
}

bool matches(const FrequencyLine& line, const QsoRecord& record) {
  // The stored call is padded while the line's call was written trimmed, so the padding is removed
  // before comparing.
  return record.time == line.time && withoutTrailingBlanks(record.call) == line.call;
}

// Each whole line of the file, parsed or not, in order.
template <typename Take>
void eachLine(std::string_view fileBytes, Take take) {
  for (;;) {
    std::size_t end = fileBytes.find("\r\n");
    // Bytes after the last CR LF are left out, so a line only partly written is not used.
    if (end == std::string_view::npos) return;
    if (std::optional<FrequencyLine> line = parseLine(fileBytes.substr(0, end))) take(*line);
    fileBytes.remove_prefix(end + 2);
  }
}

}  // namespace

std::string frequencyFileName(std::string_view logName) { return std::string(logName) + ".FRQ"; }

std::string formatFrequencyLine(const FrequencyLine& line) {
  std::string number = std::to_string(line.number);
  // Fills to three digits, 7 becoming "007". The size test prevents the unsigned subtraction from
  // wrapping for longer numbers.
  number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
  return number + ";" + line.time + ";" + std::string(withoutTrailingBlanks(line.call)) + ";" +
         std::to_string(line.hertz) + ";" + line.mode + "\r\n";
}

std::optional<FrequencyLine> frequencyOfContact(std::string_view fileBytes, int number,
                                                const QsoRecord& record) {
  std::optional<FrequencyLine> found;
  eachLine(fileBytes, [&](const FrequencyLine& line) {
    // The scan does not stop at a match, so the last one stands.
    if (line.number == number && matches(line, record)) found = line;
  });
  return found;
}

std::map<int, FrequencyLine> frequenciesOfLog(std::string_view fileBytes,
                                              const std::vector<QsoRecord>& records) {
  std::map<int, FrequencyLine> lines;
  eachLine(fileBytes, [&](const FrequencyLine& line) {
    // The bound is tested before the record is looked up; the order of the two conditions must
    // stay. Assigning through the map's index overwrites an earlier line for the same number.
    if (line.number <= static_cast<int>(records.size()) && matches(line, records[line.number - 1]))
      lines[line.number] = line;
  });
  return lines;
}
