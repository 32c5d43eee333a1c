#include "platform/text_file.hpp"

#include <cerrno>

#include "platform/drives.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

bool fileExists(std::string_view dosName) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(hostPath(dosName), ignored);
}

void writeTextFile(std::string_view dosName, const std::vector<std::string>& lines,
                   std::string_view place) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  replaceFileContent(hostPath(dosName), content, place);
}

std::string readWholeFile(std::string_view dosName, std::string_view place) {
  return readAllOrStop(hostPath(dosName), place);
}

void deleteFile(std::string_view dosName, std::string_view place) {
  std::filesystem::path path = hostPath(dosName);
  if (hostCalls().unlink(path.c_str()) != 0) stopForFile(errno, path, place);
}
