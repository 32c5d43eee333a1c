/*
 * Turns OperatorData into the lines of its file and back. operatorFields fixes the order that both
 * directions and operatorFieldWidths share: moving a field means moving its width too, and files
 * saved in the former order would load into the wrong fields.
 */
#include "operator/operator_file.hpp"

#include "platform/text_file.hpp"
#include "shell/number_text.hpp"
#include "shell/text_items.hpp"

std::array<std::string*, 10> operatorFields(OperatorData& data) {
  return {&data.opName,          &data.opStreet,        &data.opCity,    &data.opProvince,
          &data.stationLocation, &data.stationProvince, &data.equipment, &data.finalTx,
          &data.watts,           &data.aerial};
}

std::vector<std::string> operatorFileLines(const OperatorData& data) {
  // operatorFields hands out non-const pointers, so const data is read through a copy.
  OperatorData copy = data;
  std::vector<std::string> lines;
  std::array<std::string*, 10> fields = operatorFields(copy);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    lines.push_back(fitted(*fields[i], operatorFieldWidths[i]));
  }
  return lines;
}

void saveOperatorFile(std::string_view fileName, const OperatorData& data, std::string_view place) {
  writeTextFile(fileName, operatorFileLines(data), place);
}

OperatorData loadOperatorFile(std::string_view fileName, std::string_view place) {
  OperatorData data;
  TextItemReader reader(fileName, place);
  for (std::string* field : operatorFields(data)) *field = reader.next();
  return data;
}

std::string operatorFileNameOf(std::string_view typedName) {
  // Names that agree in their first eight characters give the same file.
  return upperCased(typedName.substr(0, 8)) + ".PER";
}
