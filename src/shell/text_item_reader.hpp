#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads a text file item by item. A missing file is the fatal stop
// "File non trovato"; reading past the last item "Input oltre la fine del
// file".
class TextItemReader {
 public:
  TextItemReader(std::string_view dosName);
  // The items of bytes already in memory, as if read from a file.
  TextItemReader(std::vector<std::string> items);
  std::string next();
  bool atEnd() const { return at_ >= items_.size(); }

 private:
  std::vector<std::string> items_;
  std::size_t at_ = 0;
};

// The fatal stop of a file that ends before the item a reader needs.
[[noreturn]] void stopPastTheEnd();
