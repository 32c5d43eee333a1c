#include "export/contest_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "export/export_error.hpp"
#include "shell/number_text.hpp"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void writeFailed(const fs::path& file, int error) {
  throw ExportError("impossibile scrivere " + file.string() + ": " + std::strerror(error),
                    inputStatus);
}

// 0, or the errno of the first step that failed.
int writeSynced(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fchmod(descriptor, 0644) != 0) return errno;
  return ::fsync(descriptor) == 0 ? 0 : errno;
}

void syncDirectory(const fs::path& directory) {
  int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

std::optional<fs::path> findContestFile(const fs::path& directory, std::string_view name) {
  std::error_code error;
  std::string wanted = upperCased(name);
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (upperCased(entry.path().filename().string()) == wanted && entry.is_regular_file(error)) {
      return entry.path();
    }
  }
  return std::nullopt;
}

std::string fileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  if (stream.is_open()) bytes << stream.rdbuf();
  if (!stream.is_open() || stream.bad()) {
    throw ExportError("impossibile leggere " + file.string(), inputStatus);
  }
  return bytes.str();
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  std::string temporary = file.string() + ".XXXXXX";
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) writeFailed(file, errno);
  int error = writeSynced(descriptor, bytes);
  if (::close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    writeFailed(file, error);
  }
  syncDirectory(file.has_parent_path() ? file.parent_path() : fs::path("."));
}
