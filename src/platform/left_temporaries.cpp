/*
 * Walks the directory of the base file, picks entries whose name has the exact shape of a
 * temporary, and unlinks those whose lock is free. The name test comes first, so no other file is
 * even opened. Failures are passed over in silence and the file concerned stays.
 */
#include "platform/left_temporaries.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cctype>
#include <string>
#include <string_view>

#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"

namespace {

constexpr std::size_t unguessableLength = 12;
constexpr std::string_view companions[] = {".BAK", ".DA1", ".DA2", ".CPY"};

// Compares without regard to case. The casts matter because toupper is undefined for a negative
// char.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool isUnguessablePart(std::string_view part) {
  if (part.size() != unguessableLength) return false;
  for (char c : part)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// "." + base + companion extension + "." + twelve letters and digits + ".tmp"
bool isLeftTemporary(std::string_view name, std::string_view base) {
  constexpr std::string_view tail = ".tmp";
  // For the base V05'06'8 this is 1 + 8 + 4 + 1 + 12 + 4 = 30. The exact length keeps every later
  // substr and index inside the name.
  const std::size_t fixed = 1 + base.size() + 4 + 1 + unguessableLength + tail.size();
  if (name.size() != fixed || name.front() != '.' || !name.ends_with(tail)) return false;
  if (!sameLetters(name.substr(1, base.size()), base)) return false;
  std::string_view extension = name.substr(1 + base.size(), 4);
  bool known = false;
  for (std::string_view companion : companions) known = known || sameLetters(extension, companion);
  return known && name[1 + base.size() + 4] == '.' &&
         isUnguessablePart(name.substr(1 + base.size() + 5, unguessableLength));
}

// An inode number is unique only within its device, so both must match.
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file behind the name now, opened without following a link.
int openEntry(const std::filesystem::path& path, struct stat& status) {
  // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; the fstat below then turns
  // away whatever is not a regular file.
  int descriptor =
      hostCalls().open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (descriptor < 0) return -1;
  if (hostCalls().fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    closeQuietly(descriptor);
    return -1;
  }
  return descriptor;
}

// Locked at once, and still the file behind the name once locked.
void removeIfUnlocked(const std::filesystem::path& path) {
  struct stat locked {};
  int descriptor = openEntry(path, locked);
  if (descriptor < 0) return;
  // LOCK_NB gives up at once when a writer holds the lock, and the file is left alone.
  if (hostCalls().flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    struct stat now {};
    int again = openEntry(path, now);
    // Between the first open and the lock, the name may have been renamed away or taken by another
    // file. As unlink goes by name, the file is opened again and must be the one locked.
    if (again >= 0 && sameFile(locked, now)) hostCalls().unlink(path.c_str());
    closeQuietly(again);
  }
  closeQuietly(descriptor);
}

}  // namespace

void removeLeftTemporaries(const std::filesystem::path& base) {
  std::filesystem::path directory = directoryOfFile(base);
  std::string baseName = base.filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entries(directory, error);
  // An error in opening or reading the directory ends the loop without an exception.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& path = entries->path();
    if (isLeftTemporary(path.filename().string(), baseName)) removeIfUnlocked(path);
  }
}
