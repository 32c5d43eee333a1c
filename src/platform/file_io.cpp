#include "platform/file_io.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

namespace {

std::filesystem::path directoryOf(const std::filesystem::path& path) {
  std::filesystem::path directory = path.parent_path();
  return directory.empty() ? std::filesystem::path(".") : directory;
}

}  // namespace

int openOrStop(const std::filesystem::path& path, int flags, std::string_view place) {
  int descriptor;
  do {
    descriptor = hostCalls().open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) stopForFile(errno, path, place);
  return descriptor;
}

void closeQuietly(int descriptor) {
  if (descriptor >= 0) hostCalls().close(descriptor);
}

void writeAllOrStop(int descriptor, std::string_view bytes, const std::filesystem::path& path,
                    std::string_view place) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) stopForFile(written < 0 ? errno : ENOSPC, path, place);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void syncDataOrStop(int descriptor, const std::filesystem::path& path, std::string_view place) {
  if (hostCalls().fdatasync(descriptor) != 0) stopForFile(errno, path, place);
}

void syncDirectoryOrStop(const std::filesystem::path& directory, std::string_view place) {
  int descriptor = openOrStop(directory, O_RDONLY | O_DIRECTORY, place);
  if (hostCalls().fsync(descriptor) != 0) {
    int error = errno;
    closeQuietly(descriptor);
    // Some file systems cannot sync a directory; their entries are then as
    // durable as they can be made.
    if (error != EINVAL && error != ENOTSUP) stopForFile(error, directory, place);
    return;
  }
  closeQuietly(descriptor);
}

int readAllBytes(const std::filesystem::path& path, std::string& content) {
  int descriptor;
  do {
    descriptor = hostCalls().open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno;
  char buffer[8192];
  for (;;) {
    ssize_t got = hostCalls().read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int error = errno;
      closeQuietly(descriptor);
      return error;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  closeQuietly(descriptor);
  return 0;
}

std::string readAllOrStop(const std::filesystem::path& path, std::string_view place) {
  std::string content;
  if (int error = readAllBytes(path, content)) stopForFile(error, path, place);
  return content;
}

std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
  return directoryOf(path) / ("." + path.filename().string() + ".tmp");
}

void renameIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& path,
                     std::string_view place) {
  if (hostCalls().rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    hostCalls().unlink(temporary.c_str());
    stopForFile(error, path, place);
  }
  syncDirectoryOrStop(directoryOf(path), place);
}

void replaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view place) {
  std::filesystem::path temporary = temporaryPathFor(path);
  int descriptor = openOrStop(temporary, O_WRONLY | O_CREAT | O_TRUNC, place);
  try {
    writeAllOrStop(descriptor, bytes, path, place);
    if (hostCalls().fsync(descriptor) != 0) stopForFile(errno, path, place);
  } catch (...) {
    closeQuietly(descriptor);
    hostCalls().unlink(temporary.c_str());
    throw;
  }
  closeQuietly(descriptor);
  renameIntoPlace(temporary, path, place);
}
