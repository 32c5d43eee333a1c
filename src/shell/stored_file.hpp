#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.hpp"
#include "records/short_file.hpp"
#include "shell/text_item_reader.hpp"

// Reads a stored text file with the records layer's decode for its format.
// A missing file is the fatal stop "File non trovato", one that ends too soon
// "Input oltre la fine del file".
template <class Value>
Value readStoredFile(std::string_view dosName, Value (*decode)(std::string_view),
                     std::string_view place) {
  std::string bytes = readWholeFile(dosName, place);
  try {
    return decode(bytes);
  } catch (const ShortFile&) {
    stopPastTheEnd(place);
  }
}
