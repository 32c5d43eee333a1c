#pragma once

#include <string>
#include <string_view>

#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "records/short_file.hpp"
#include "shell/text_item_reader.hpp"

// Reads a stored text file with the records layer's decode for its format.
// A missing file is the fatal stop "File non trovato", one that ends too soon
// "Input oltre la fine del file", one with lines too many "File NOME
// danneggiato: righe in piu'".
template <class Value>
Value readStoredFile(std::string_view dosName, Value (*decode)(std::string_view)) {
  std::string bytes = readWholeFile(dosName);
  try {
    return decode(bytes);
  } catch (const ExtraLines&) {
    std::string_view name = dosName.substr(dosName.find(':') + 1);
    throw FatalStop(extraLinesText(std::string(name)));
  } catch (const ShortFile&) {
    stopPastTheEnd();
  }
}
