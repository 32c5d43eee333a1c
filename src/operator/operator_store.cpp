/*
 * Joins the operator file's encoding and decoding to the writing and reading of whole files.
 */
#include "operator/operator_store.hpp"

#include "shell/stored_file.hpp"

void saveOperatorFile(std::string_view fileName, const OperatorData& data) {
  writeWholeFile(fileName, encodeOperatorFile(data));
}

OperatorData loadOperatorFile(std::string_view fileName) {
  return readStoredFile(fileName, decodeOperatorFile);
}
