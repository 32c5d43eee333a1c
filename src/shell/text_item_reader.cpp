/*
 * Splits a whole file into items once, at construction, and then hands them out in order by an
 * index that moves only forward.
 */
#include "shell/text_item_reader.hpp"

#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "records/text_items.hpp"

TextItemReader::TextItemReader(std::string_view dosName, std::string_view place)
    : TextItemReader(textItems(readWholeFile(dosName, place)), place) {}

TextItemReader::TextItemReader(std::vector<std::string> items, std::string_view place)
    : items_(std::move(items)), place_(place) {}

std::string TextItemReader::next() {
  // The check must come before the index is used: an empty file already fails here, at its first
  // item.
  if (atEnd()) stopPastTheEnd(place_);
  return items_[at_++];
}

void stopPastTheEnd(std::string_view place) {
  throw FatalStop(cp437("Input oltre la fine del file"), std::string(place));
}
