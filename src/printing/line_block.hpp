#pragma once

#include <string>
#include <vector>

#include "platform/printer.hpp"

// Printed lines gathered in order and sent as one block of whole lines, so
// that a print run costs a write per block rather than per line. The bytes
// on paper are the same.
class LineBlock {
 public:
  void add(const std::string& line);
  void add(const std::vector<std::string>& lines);
  // Sends what was gathered, if anything, and starts a new block.
  void sendTo(LineSink& sink);

 private:
  std::string text_;  // the lines joined by CR LF; the sink ends the last
  bool empty_ = true;
};
