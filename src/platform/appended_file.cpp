/*
 * Opens or creates a file for appending, writes and syncs the bytes, and reports the first failing
 * step.
 */
#include "platform/appended_file.hpp"

#include <fcntl.h>

#include <cerrno>

#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"

namespace {

int openForAppending(const std::filesystem::path& path, bool& created) {
  constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = -1;
  do {
    descriptor = hostCalls().open(path.c_str(), flags, 0644);
    if (descriptor < 0 && errno == ENOENT) {
      // O_EXCL makes sure that created is true only when this call made the file.
      descriptor = hostCalls().open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
      created = descriptor >= 0;
      // Another process made the file between the two opens; posing as EINTR repeats the loop,
      // which then opens it.
      if (descriptor < 0 && errno == EEXIST) errno = EINTR;
    }
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

}  // namespace

int appendAndSync(const std::filesystem::path& path, std::string_view bytes) {
  bool created = false;
  int descriptor = openForAppending(path, created);
  if (descriptor < 0) return errno;
  int error = writeAllBytes(descriptor, bytes);
  if (error == 0 && hostCalls().fdatasync(descriptor) != 0) error = errno;
  closeQuietly(descriptor);
  if (error == 0 && created) error = syncDirectoryEntries(directoryOfFile(path));
  return error;
}
