/*
 * Passes file calls on to HostCalls and keeps a list of those that changed or synced files in one
 * directory and, if given, its mirror. files_ maps a current name to a file number, and open_ maps
 * a descriptor to that number, so writes stay tied to the file when its name changes. Calls that
 * fail are not noted. Each call holds mutex_ from the host call to the note, which keeps the list
 * in the order in which things happened on disk.
 */
#include "drills/crash_recorder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Takes no lock itself: the caller must hold mutex_. For a truncate by ftruncate, offset carries
// the new length.
void CrashRecorder::note(DiskOperation::Kind kind, int file, std::string name, std::string target,
                         off_t offset, std::string bytes) {
  operations_.push_back({kind, file, std::move(name), std::move(target), offset, std::move(bytes)});
}

// canonical needs an existing directory and throws otherwise, so an empty mirror, meaning none, is
// kept as it is.
CrashRecorder::CrashRecorder(std::filesystem::path directory, std::filesystem::path mirror)
    : directory_(std::filesystem::canonical(directory)),
      mirror_(mirror.empty() ? mirror : std::filesystem::canonical(mirror)) {}

// Gives the name under which a path is recorded: the bare file name in the directory, the same
// with mirrorPrefix in the mirror, "." in place of the name for either directory itself, and an
// empty text for anything else, deeper subdirectories included.
std::string CrashRecorder::nameOf(const char* path) const {
  std::filesystem::path full = std::filesystem::absolute(path).lexically_normal();
  // A path ending in a slash has no file name; its parent is the same path without the slash.
  if (!full.has_filename()) full = full.parent_path();
  // The mirror first: it may lie inside the directory.
  for (const auto& [directory, prefix] :
       {std::pair{mirror_, mirrorPrefix}, std::pair{directory_, std::string()}}) {
    if (directory.empty()) continue;
    if (full == directory) return prefix + ".";
    if (full.parent_path() == directory) return prefix + full.filename().string();
  }
  return {};
}

namespace {

// The mirror itself is named mirrorPrefix + ".", so it is recognised here only if the prefix ends
// in a slash.
bool namesDirectory(const std::string& name) { return name == "." || name.ends_with("/."); }

}  // namespace

int CrashRecorder::open(const char* path, int flags, mode_t mode) {
  std::lock_guard lock(mutex_);
  std::string name = nameOf(path);
  struct stat before {};
  // This has to be asked before the open, because afterwards a file just created looks like one
  // that was there already.
  bool existed = ::lstat(path, &before) == 0;
  int descriptor = HostCalls::open(path, flags, mode);
  if (descriptor < 0 || name.empty()) return descriptor;
  if (namesDirectory(name)) {
    // File number -1 marks a directory. Its name is kept without the final dot, so the main
    // directory becomes an empty text and the mirror its bare prefix.
    open_[descriptor] = {-1, false, name.substr(0, name.size() - 1)};
    return descriptor;
  }
  if (!existed && (flags & O_CREAT) != 0) {
    // A name used again after an unlink gets a new number, which keeps the old file's operations
    // apart from the new one's.
    files_[name] = nextFile_++;
    note(DiskOperation::Kind::create, files_[name], name);
  }
  auto known = files_.find(name);
  if (known == files_.end()) return descriptor;  // read only, never made here
  if (existed && (flags & O_TRUNC) != 0) note(DiskOperation::Kind::truncate, known->second, name);
  open_[descriptor] = {known->second, (flags & O_APPEND) != 0, {}};
  return descriptor;
}

ssize_t CrashRecorder::write(int descriptor, const void* data, size_t size) {
  std::lock_guard lock(mutex_);
  auto open = open_.find(descriptor);
  off_t offset = 0;
  if (open != open_.end()) {
    struct stat status {};
    // An appending write lands at the end of the file wherever the descriptor stands, so the size
    // is taken as the offset; otherwise it is the current position. Both are read before the
    // write, which moves them.
    offset = open->second.appends && ::fstat(descriptor, &status) == 0
                 ? status.st_size
                 : ::lseek(descriptor, 0, SEEK_CUR);
  }
  ssize_t written = HostCalls::write(descriptor, data, size);
  if (written > 0 && open != open_.end() && open->second.file >= 0) {
    // Only the bytes the host took are noted: if 10 of 16 were written, the note holds 10.
    note(DiskOperation::Kind::write, open->second.file, {}, {}, offset,
         std::string(static_cast<const char*>(data), written));
  }
  return written;
}

ssize_t CrashRecorder::pwrite(int descriptor, const void* data, size_t size, off_t offset) {
  std::lock_guard lock(mutex_);
  ssize_t written = HostCalls::pwrite(descriptor, data, size, offset);
  auto open = open_.find(descriptor);
  if (written > 0 && open != open_.end() && open->second.file >= 0) {
    note(DiskOperation::Kind::write, open->second.file, {}, {}, offset,
         std::string(static_cast<const char*>(data), written));
  }
  return written;
}

// Called with mutex_ held and only after a sync that succeeded; fsync and fdatasync leave the same
// note.
void CrashRecorder::synced(int descriptor) {
  auto open = open_.find(descriptor);
  if (open == open_.end()) return;
  if (open->second.file < 0) {
    note(DiskOperation::Kind::syncDirectory, -1, open->second.directory);
  } else {
    note(DiskOperation::Kind::syncFile, open->second.file);
  }
}

int CrashRecorder::fdatasync(int descriptor) {
  std::lock_guard lock(mutex_);
  int result = HostCalls::fdatasync(descriptor);
  if (result == 0) synced(descriptor);
  return result;
}

int CrashRecorder::fsync(int descriptor) {
  std::lock_guard lock(mutex_);
  int result = HostCalls::fsync(descriptor);
  if (result == 0) synced(descriptor);
  return result;
}

int CrashRecorder::close(int descriptor) {
  std::lock_guard lock(mutex_);
  // The system may give this number to the next file opened, so the entry must not outlive the
  // descriptor.
  open_.erase(descriptor);
  return HostCalls::close(descriptor);
}

int CrashRecorder::ftruncate(int descriptor, off_t length) {
  std::lock_guard lock(mutex_);
  int result = HostCalls::ftruncate(descriptor, length);
  auto open = open_.find(descriptor);
  if (result == 0 && open != open_.end() && open->second.file >= 0)
    note(DiskOperation::Kind::truncate, open->second.file, {}, {}, length);
  return result;
}

int CrashRecorder::rename(const char* from, const char* to) {
  std::lock_guard lock(mutex_);
  std::string oldName = nameOf(from);
  std::string newName = nameOf(to);
  int result = HostCalls::rename(from, to);
  auto known = files_.find(oldName);
  if (result == 0 && known != files_.end() && !newName.empty()) {
    int file = known->second;
    // The number is copied and the old entry erased before the new one is set; in the other order,
    // a rename to the same name would lose the file. A file that already had the new name gives up
    // its entry to this one.
    files_.erase(known);
    files_[newName] = file;
    note(DiskOperation::Kind::rename, file, oldName, newName);
  }
  return result;
}

int CrashRecorder::unlink(const char* path) {
  std::lock_guard lock(mutex_);
  std::string name = nameOf(path);
  int result = HostCalls::unlink(path);
  auto known = files_.find(name);
  if (result == 0 && known != files_.end()) {
    // The note needs the number, so it comes before the erase. Descriptors still open keep their
    // entry in open_, and later writes through them are noted under the same number.
    note(DiskOperation::Kind::unlink, known->second, name);
    files_.erase(known);
  }
  return result;
}
