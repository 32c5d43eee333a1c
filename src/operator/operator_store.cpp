/*
 * Saves and loads operator data by pairing the record's encoder and decoder with the shell's
 * whole-file calls.
 */
#include "operator/operator_store.hpp"

#include "shell/stored_file.hpp"

void saveOperatorFile(std::string_view fileName, const OperatorData& data, std::string_view place) {
  writeWholeFile(fileName, encodeOperatorFile(data), place);
}

OperatorData loadOperatorFile(std::string_view fileName, std::string_view place) {
  return readStoredFile(fileName, decodeOperatorFile, place);
}
