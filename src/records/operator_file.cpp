/*
 * Maps operator data to and from its fixed-width file text. Both directions walk the same list of
 * field pointers, and writing pairs it by index with operatorFieldWidths, so list and widths must
 * keep the same order.
 */
#include "records/operator_file.hpp"

#include <vector>

#include "records/number_text.hpp"
#include "records/short_file.hpp"
#include "records/text_items.hpp"

// The pointers lead into the caller's object and are valid only while it lives.
std::array<std::string*, 10> operatorFields(OperatorData& data) {
  return {&data.opName,          &data.opStreet,        &data.opCity,    &data.opProvince,
          &data.stationLocation, &data.stationProvince, &data.equipment, &data.finalTx,
          &data.watts,           &data.aerial};
}

std::string encodeOperatorFile(const OperatorData& data) {
  // A copy is needed because operatorFields takes a non-const reference.
  OperatorData copy = data;
  std::vector<std::string> lines;
  std::array<std::string*, 10> fields = operatorFields(copy);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    lines.push_back(fitted(*fields[i], operatorFieldWidths[i]));
  }
  return crLfText(lines);
}

OperatorData decodeOperatorFile(std::string_view bytes) {
  std::vector<std::string> items = wholeLineItems(bytes);
  OperatorData data;
  std::array<std::string*, 10> fields = operatorFields(data);
  // Every field needs an item; lines after the tenth are ignored.
  if (items.size() < fields.size()) throw ShortFile(items.size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = items[i];
  return data;
}

std::string operatorFileNameOf(std::string_view typedName) {
  return upperCased(typedName.substr(0, 8)) + ".PER";
}
