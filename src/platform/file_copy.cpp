/*
 * Loads the whole source before touching the target, so a failed read leaves the target unchanged.
 */
#include "platform/file_copy.hpp"

#include "platform/drives.hpp"
#include "platform/file_io.hpp"

void copyFile(std::string_view fromDosName, std::string_view toDosName, std::string_view place) {
  std::string bytes = readAllOrStop(hostPath(fromDosName), place);
  replaceFileContent(hostPath(toDosName), bytes, place);
}
