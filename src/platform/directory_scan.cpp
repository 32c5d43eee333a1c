/*
 * Looks up files and directories and reads file contents, reporting failure through return values
 * instead of stopping the program. The three public functions are independent and keep no state
 * between calls. Reading goes through the replaceable host calls, while the look-ups call the
 * system directly.
 */
#include "platform/directory_scan.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "platform/host_calls.hpp"

namespace {

// Seconds and nanoseconds are joined in one integer, so that two times compare exactly.
std::int64_t nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileFacts factsOf(const struct stat& status) {
  FileFacts facts;
  facts.device = status.st_dev;
  facts.inode = status.st_ino;
  facts.regular = S_ISREG(status.st_mode);
  facts.size = static_cast<std::uint64_t>(status.st_size);
  facts.changedNanoseconds = nanoseconds(status.st_ctim);
  facts.modifiedNanoseconds = nanoseconds(status.st_mtim);
  return facts;
}

// unique_ptr does not call its deleter on a null pointer, so a failed opendir never reaches
// closedir.
struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

std::optional<FileFacts> fileFacts(const std::filesystem::path& path, int* error) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (error != nullptr) *error = errno;
    return std::nullopt;
  }
  return factsOf(status);
}

std::vector<std::string> directoryNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirectoryCloser> stream(opendir(directory.c_str()));
  if (!stream) return names;
  while (const dirent* entry = readdir(stream.get())) {
    // The name is copied into the list at once, as the next readdir may overwrite the entry. The
    // order is whatever the file system gives.
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

int readInPieces(const std::filesystem::path& path, std::size_t pieceSize,
                 const std::function<bool(std::string_view)>& take) {
  HostCalls& host = hostCalls();
  // O_NONBLOCK: a FIFO at the name must not hold the reader at the open.
  int descriptor = host.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (descriptor < 0) return errno;
  struct stat status {};
  int result = 0;
  // The type is taken from the open descriptor, not from the path, so it is that of the very file
  // about to be read.
  if (host.fstat(descriptor, &status) != 0) {
    result = errno;
  } else if (!S_ISREG(status.st_mode)) {
    result = EINVAL;
  } else {
    std::string piece(pieceSize, '\0');
    for (;;) {
      ssize_t count = host.read(descriptor, piece.data(), piece.size());
      if (count < 0 && errno == EINTR) continue;
      // errno is kept here, before the close below can change it.
      if (count < 0) result = errno;
      if (count <= 0) break;
      // The view points into the buffer that the next read overwrites, so `take` must copy what it
      // wants to keep. Stopping early still counts as success, 0.
      if (!take(std::string_view(piece.data(), static_cast<std::size_t>(count)))) break;
    }
  }
  host.close(descriptor);
  return result;
}
