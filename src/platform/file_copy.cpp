/*
 * Reads the whole source into memory before the target is touched.
 */
#include "platform/file_copy.hpp"

#include "platform/drives.hpp"
#include "platform/file_io.hpp"

void copyFile(std::string_view fromDosName, std::string_view toDosName) {
  std::string bytes = readAllOrStop(hostPath(fromDosName));
  replaceFileContent(hostPath(toDosName), bytes);
}
