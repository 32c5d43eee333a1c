/*
 * Reads, writes and replaces whole files through the host calls. The basic functions return 0 or
 * an errno, and their "OrStop" forms hand that errno to stopForFile with the path concerned. A
 * replacement goes through a locked temporary file in the target's own directory: create, write,
 * sync, rename, then sync the directory. That order matters, since the new name must not appear
 * before the bytes are on the disk.
 */
#include "platform/file_io.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

namespace {

// Twelve letters and digits from the system's random source.
std::string unguessablePart() {
  static constexpr char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[12];
  std::size_t got = 0;
  // getrandom may give fewer bytes than asked or fail when interrupted, so the loop goes on until
  // all twelve are there.
  while (got < sizeof random) {
    ssize_t count = getrandom(random + got, sizeof random - got, 0);
    if (count > 0) got += static_cast<std::size_t>(count);
  }
  std::string part;
  // The subtraction leaves out the string's closing null, so the index runs from 0 to 61: byte 200
  // gives 14, the letter O.
  for (unsigned char byte : random) part += alphabet[byte % (sizeof alphabet - 1)];
  return part;
}

}  // namespace

std::filesystem::path directoryOfFile(const std::filesystem::path& path) {
  std::filesystem::path directory = path.parent_path();
  // A bare name such as "DIR.DAT" has an empty parent, which cannot be opened as a directory.
  return directory.empty() ? std::filesystem::path(".") : directory;
}

int openOrStop(const std::filesystem::path& path, int flags) {
  int descriptor;
  do {
    // The mode 0644 matters only when the flags ask for the file to be created.
    descriptor = hostCalls().open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) stopForFile(errno, path);
  return descriptor;
}

// Accepts a negative descriptor, so callers can pass on the result of a failed open.
void closeQuietly(int descriptor) {
  if (descriptor >= 0) hostCalls().close(descriptor);
}

int writeAllBytes(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno and would keep the loop turning, so it is reported as a
    // full disk.
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    // A write may take only part: if 6 of 10 bytes went out, the next round offers the other 4.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int writeAllBytesAt(int descriptor, off_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = hostCalls().pwrite(descriptor, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    // The offset moves along with the bytes, or the rest would overwrite the part just written.
    offset += written;
  }
  return 0;
}

void writeAllOrStop(int descriptor, std::string_view bytes, const std::filesystem::path& path) {
  if (int error = writeAllBytes(descriptor, bytes)) stopForFile(error, path);
}

void syncDataOrStop(int descriptor, const std::filesystem::path& path) {
  if (hostCalls().fdatasync(descriptor) != 0) stopForFile(errno, path);
}

// Makes names created or renamed in the directory durable; syncing a file does not by itself cover
// its directory entry.
int syncDirectoryEntries(const std::filesystem::path& directory) {
  int descriptor;
  do {
    descriptor = hostCalls().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno;
  // The error is taken before the close, which may change errno.
  int error = hostCalls().fsync(descriptor) == 0 ? 0 : errno;
  closeQuietly(descriptor);
  // Some file systems cannot sync a directory; their entries are then as
  // durable as they can be made.
  return error == EINVAL || error == ENOTSUP ? 0 : error;
}

void syncDirectoryOrStop(const std::filesystem::path& directory) {
  if (int error = syncDirectoryEntries(directory)) stopForFile(error, directory);
}

// Appends to `content` without clearing it, and after a failed read the bytes read so far stay
// there.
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

std::string readAllOrStop(const std::filesystem::path& path) {
  std::string content;
  if (int error = readAllBytes(path, content)) stopForFile(error, path);
  return content;
}

namespace {

// The lock tells the clean-up of a later open of the contest that the file
// is being written; it is taken before anybody else can, unless the clean-up
// of another copy took the file away in the instant after it was made.
bool lockedWhileNamed(int descriptor, const std::filesystem::path& temporary) {
  // LOCK_NB keeps this from waiting. The lock belongs to this open of the file and lasts until its
  // descriptor is closed; closing `again` does not release it.
  hostCalls().flock(descriptor, LOCK_EX | LOCK_NB);
  struct stat made {};
  struct stat named {};
  int again = hostCalls().open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
  // Device and inode together identify a file. If they differ, or the name is gone, the descriptor
  // leads to a file that can no longer be renamed into place.
  bool same = again >= 0 && hostCalls().fstat(descriptor, &made) == 0 &&
              hostCalls().fstat(again, &named) == 0 && made.st_dev == named.st_dev &&
              made.st_ino == named.st_ino;
  closeQuietly(again);
  return same;
}

}  // namespace

int tryCreateTemporaryFor(const std::filesystem::path& path, TemporaryFile& made) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  for (int attempt = 0;; ++attempt) {
    // The temporary lies beside the target because rename works only within one file system. For
    // "DIR.DAT" the name is ".DIR.DAT.", twelve random characters and ".tmp".
    std::filesystem::path temporary =
        directoryOfFile(path) / ("." + path.filename().string() + "." + unguessablePart() + ".tmp");
    int descriptor = hostCalls().open(temporary.c_str(), flags, 0644);
    if (descriptor >= 0 && lockedWhileNamed(descriptor, temporary)) {
      // From here the caller owns the open descriptor, and with it the lock.
      made = {descriptor, temporary};
      return 0;
    }
    if (descriptor >= 0) {
      closeQuietly(descriptor);
      // The file was made but lost its name, so another is tried under a new name, up to 101 in
      // all.
      if (attempt < 100) continue;
      return ENOENT;
    }
    // The descriptor is negative here, so lockedWhileNamed was not called and errno is still that
    // of the open.
    if (errno == EINTR || (errno == EEXIST && attempt < 100)) continue;
    return errno;
  }
}

TemporaryFile createTemporaryFor(const std::filesystem::path& path) {
  TemporaryFile made{-1, {}};
  if (int error = tryCreateTemporaryFor(path, made)) stopForFile(error, path);
  return made;
}

void renameIntoPlace(TemporaryFile& temporary, const std::filesystem::path& path) {
  if (hostCalls().rename(temporary.path.c_str(), path.c_str()) != 0) {
    // Kept before unlink and close, which may change errno.
    int error = errno;
    hostCalls().unlink(temporary.path.c_str());
    closeQuietly(std::exchange(temporary.descriptor, -1));
    stopForFile(error, path);
  }
  // Closed only after the rename, so the lock holds for as long as the file bears its temporary
  // name. The exchanged -1 keeps the caller's struct from holding a descriptor number that may be
  // reused.
  closeQuietly(std::exchange(temporary.descriptor, -1));
  syncDirectoryOrStop(directoryOfFile(path));
}

void replaceFileContent(const std::filesystem::path& path, std::string_view bytes) {
  TemporaryFile temporary = createTemporaryFor(path);
  try {
    writeAllOrStop(temporary.descriptor, bytes, path);
    // Without this sync a crash after the rename could leave the real name on a file whose bytes
    // never reached the disk.
    if (hostCalls().fsync(temporary.descriptor) != 0) stopForFile(errno, path);
  } catch (...) {
    closeQuietly(temporary.descriptor);
    hostCalls().unlink(temporary.path.c_str());
    throw;
  }
  // Stands outside the try block because renameIntoPlace removes the temporary and closes the
  // descriptor itself when the rename fails.
  renameIntoPlace(temporary, path);
}
