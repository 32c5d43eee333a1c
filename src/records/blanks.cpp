/*
 * Trims blanks by narrowing the view without copying, so a result is valid only as long as the
 * caller's characters.
 */
#include "records/blanks.hpp"

std::string_view withoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view withoutBlanksAround(std::string_view text) {
  text = withoutTrailingBlanks(text);
  std::size_t start = text.find_first_not_of(' ');
  // For empty or all-blank text, substr at npos would throw.
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}
