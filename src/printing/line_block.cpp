/*
 * Gathers lines in one string until sendTo passes them on in a single write.
 */
#include "printing/line_block.hpp"

void LineBlock::add(const std::string& line) {
  if (!empty_) text_ += "\r\n";
  text_ += line;
  // A blank first line leaves text_ empty yet needs a separator after it, hence the flag.
  empty_ = false;
}

void LineBlock::add(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) add(line);
}

void LineBlock::sendTo(LineSink& sink) {
  if (empty_) return;
  sink.writeLine(text_);
  text_.clear();
  empty_ = true;
}
