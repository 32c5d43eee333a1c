/*
 * Turns one typed line into a text or number entry, with nullopt as the refusal that makes the
 * caller ask again. The number form first runs the text form, then adds its own checks.
 */
#include "shell/line_entry.hpp"

#include "records/blanks.hpp"
#include "records/number_text.hpp"

std::optional<std::string> parseLineEntry(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::string{};
  std::string_view rest = line.substr(start);
  if (rest.front() == '"') {
    std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return std::string(rest.substr(1));
    std::string_view after = rest.substr(close + 1);
    if (after.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    return std::string(rest.substr(1, close - 1));
  }
  std::size_t comma = rest.find(',');
  if (comma != std::string_view::npos) return std::nullopt;
  return std::string(withoutTrailingBlanks(rest));
}

std::optional<float> parseNumberEntry(std::string_view line) {
  std::optional<std::string> entry = parseLineEntry(line);
  if (!entry) return std::nullopt;
  // The raw line is searched because parseLineEntry has already removed the quotes: "12" in quotes
  // would otherwise pass as 12.
  std::size_t firstQuote = line.find('"');
  if (firstQuote != std::string_view::npos) return std::nullopt;
  if (!isWholeNumberText(*entry)) return std::nullopt;
  return numberValue(*entry);
}
