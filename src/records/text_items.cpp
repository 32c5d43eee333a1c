/*
 * Splits stored text into values with one shared position that moves forward over the content. The
 * item readers stop at the character that ends an item, and the separator step then moves past it,
 * which is what lets the loops finish. Reading by line first cuts out one line and then applies
 * the same item readers to it, so a stray comma or quote cannot reach the next line.
 */
#include "records/text_items.hpp"

namespace {

constexpr char endOfFileMark = 0x1A;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Steps over one line end: CR LF, LF or a lone CR.
void skipLineEnd(std::string_view content, std::size_t& at) {
  // CR is tested before LF so that CR LF counts as one line end; LF CR would count as two.
  if (at < content.size() && content[at] == '\r') ++at;
  if (at < content.size() && content[at] == '\n') ++at;
}

// After an item: past its comma, or past the line end that closed it.
void skipSeparator(std::string_view content, std::size_t& at) {
  while (at < content.size() && content[at] != ',' && !isLineEnd(content[at])) ++at;
  if (at < content.size() && content[at] == ',') {
    ++at;
  } else {
    skipLineEnd(content, at);
  }
}

std::string quotedItem(std::string_view content, std::size_t& at) {
  // Starts after the opening quote. A quote that is never closed ends at the line end, so it
  // cannot swallow the lines below.
  std::size_t start = ++at;
  while (at < content.size() && content[at] != '"' && !isLineEnd(content[at])) ++at;
  std::string item(content.substr(start, at - start));
  if (at < content.size() && content[at] == '"') ++at;
  return item;
}

std::string plainItem(std::string_view content, std::size_t& at, bool commaEnds = true) {
  std::size_t start = at;
  while (at < content.size() && !(commaEnds && content[at] == ',') && !isLineEnd(content[at])) {
    ++at;
  }
  std::string item(content.substr(start, at - start));
  // For an item of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // item is erased.
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

}  // namespace

std::vector<std::string> textItems(std::string_view content) {
  // Without a mark, find gives npos and substr keeps the whole content.
  content = content.substr(0, content.find(endOfFileMark));
  std::vector<std::string> items;
  std::size_t at = 0;
  while (at < content.size()) {
    while (at < content.size() && content[at] == ' ') ++at;
    if (at == content.size()) break;
    // An empty line yields one empty item. The text 12,"A,B" yields 12 and A,B, as the comma
    // inside the quotes does not separate.
    items.push_back(content[at] == '"' ? quotedItem(content, at) : plainItem(content, at));
    // Whatever stands between a closing quote and the next comma is dropped: "AB"xy,7 gives AB and
    // 7.
    skipSeparator(content, at);
  }
  return items;
}

namespace {

// The first value of each line, read by the line alone.
std::vector<std::string> perLine(std::string_view content,
                                 std::string (*firstValue)(std::string_view line)) {
  content = content.substr(0, content.find(endOfFileMark));
  std::vector<std::string> values;
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t end = at;
    while (end < content.size() && !isLineEnd(content[end])) ++end;
    values.push_back(firstValue(content.substr(at, end - at)));
    at = end;
    // A line end closes a line and does not open another: "A" with CR LF gives one value, and an
    // empty line between two others gives an empty value of its own.
    skipLineEnd(content, at);
  }
  return values;
}

std::string firstItem(std::string_view line) {
  std::vector<std::string> items = textItems(line);
  return items.empty() ? std::string() : items.front();
}

std::string wholeLineValue(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return {};
  // Passing false keeps commas in an unquoted value; a quoted one still stops at its closing
  // quote, and the rest of the line is ignored.
  return line[at] == '"' ? quotedItem(line, at) : plainItem(line, at, false);
}

}  // namespace

std::vector<std::string> lineItems(std::string_view content) { return perLine(content, firstItem); }

std::vector<std::string> wholeLineItems(std::string_view content) {
  return perLine(content, wholeLineValue);
}

std::size_t filledLineCount(std::string_view content) {
  std::vector<std::string> lines = lineItems(content);
  // Only lines at the end are dropped. A, empty, B, empty counts as 3, because the empty line in
  // the middle keeps its place.
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
    lines.pop_back();
  return lines.size();
}

std::string crLfText(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return content;
}
