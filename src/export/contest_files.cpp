#include "export/contest_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "export/export_error.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "records/number_text.hpp"

namespace fs = std::filesystem;

// The files go through the program's host-call seam, so the fault injection
// of the tests reaches the export too.

namespace {

[[noreturn]] void writeFailed(const fs::path& file, int error) {
  throw ExportError("impossibile scrivere " + file.string() + ": " + std::strerror(error),
                    inputStatus);
}

[[noreturn]] void readFailed(const fs::path& file) {
  throw ExportError("impossibile leggere " + file.string(), inputStatus);
}

// 0, or the errno of the first step that failed.
int writeSynced(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return hostCalls().fsync(descriptor) == 0 ? 0 : errno;
}

void syncDirectory(const fs::path& directory) {
  int descriptor = hostCalls().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (descriptor < 0) return;
  hostCalls().fsync(descriptor);
  hostCalls().close(descriptor);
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
  std::string bytes;
  if (readAllBytes(file, bytes) != 0) readFailed(file);
  return bytes;
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  TemporaryFile made{-1, {}};
  if (int error = tryCreateTemporaryFor(file, made)) writeFailed(file, error);
  const auto& [descriptor, temporary] = made;
  int error = writeSynced(descriptor, bytes);
  if (hostCalls().close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && hostCalls().rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    hostCalls().unlink(temporary.c_str());
    writeFailed(file, error);
  }
  syncDirectory(file.has_parent_path() ? file.parent_path() : fs::path("."));
}
