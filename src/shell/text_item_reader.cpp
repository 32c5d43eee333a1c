/*
 * Splits the whole file into items at construction, then hands them out by index. Both
 * constructors end in the one that takes ready items.
 */
#include "shell/text_item_reader.hpp"

#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "records/text_items.hpp"

TextItemReader::TextItemReader(std::string_view dosName)
    : TextItemReader(textItems(readWholeFile(dosName))) {}

TextItemReader::TextItemReader(std::vector<std::string> items) : items_(std::move(items)) {}

std::string TextItemReader::next() {
  if (atEnd()) stopPastTheEnd();
  return items_[at_++];
}

void stopPastTheEnd() { throw FatalStop(cp437("Input oltre la fine del file")); }
