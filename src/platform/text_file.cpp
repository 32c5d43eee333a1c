/*
 * Turns DOS names into host paths with hostPath, then hands reading and writing to shared helpers.
 */
#include "platform/text_file.hpp"

#include <cerrno>

#include "platform/drives.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

bool fileExists(std::string_view dosName) {
  // Taking the error code keeps a failed lookup from throwing; it counts as false.
  std::error_code ignored;
  return std::filesystem::is_regular_file(hostPath(dosName), ignored);
}

void writeWholeFile(std::string_view dosName, std::string_view bytes) {
  replaceFileContent(hostPath(dosName), bytes);
}

std::string readWholeFile(std::string_view dosName) { return readAllOrStop(hostPath(dosName)); }

void deleteFileIfPresent(std::string_view dosName) {
  // Directories stop here too: only regular files pass.
  if (!fileExists(dosName)) return;
  std::filesystem::path path = hostPath(dosName);
  if (hostCalls().unlink(path.c_str()) != 0 && errno != ENOENT) stopForFile(errno, path);
}
