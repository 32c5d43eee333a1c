#pragma once

#include <string>
#include <string_view>
#include <vector>

// The items of a text file, as the system's line reading takes them: blanks
// in front of an item are skipped; an item that begins with a double quote
// runs to the next double quote; otherwise it runs to the first comma or the
// end of the line, and trailing blanks are removed.
std::vector<std::string> textItems(std::string_view content);

// Reads a text file item by item. A missing file is the fatal stop
// "File non trovato"; reading past the last item "Input oltre la fine del
// file".
class TextItemReader {
 public:
  TextItemReader(std::string_view dosName, std::string_view place);
  std::string next();
  bool atEnd() const { return at_ >= items_.size(); }

 private:
  std::vector<std::string> items_;
  std::size_t at_ = 0;
  std::string place_;
};
