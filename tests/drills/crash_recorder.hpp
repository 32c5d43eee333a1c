#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host_calls.hpp"

// One operation that changes what a directory holds, as the disk sees it.
// Files are numbered in the order they were made, so that a rename keeps
// the data that went to the file under its old name.
struct DiskOperation {
  enum class Kind { create, write, truncate, syncFile, syncDirectory, rename, unlink };
  Kind kind;
  int file = -1;
  std::string name;    // create, unlink: the name; rename: the old name;
                       // syncDirectory: the directory's prefix
  std::string target;  // rename: the new name
  off_t offset = 0;    // write: where; truncate: the new length
  std::string bytes;   // write
};

// Host calls that pass every call on and keep, in order, every operation
// on the files of a directory and of its mirror drive: the name behind each
// descriptor, each write's offset and bytes, each sync that returned, each
// rename. The mirror's names carry its prefix. The mirror's worker calls in
// from its own thread, so each call is recorded whole before the next.
class CrashRecorder : public HostCalls {
 public:
  static inline const std::string mirrorPrefix = "mirror/";
  explicit CrashRecorder(std::filesystem::path directory, std::filesystem::path mirror = {});

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t write(int descriptor, const void* data, size_t size) override;
  ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) override;
  int fdatasync(int descriptor) override;
  int fsync(int descriptor) override;
  int close(int descriptor) override;
  int ftruncate(int descriptor, off_t length) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;

  const std::vector<DiskOperation>& operations() const { return operations_; }

 private:
  struct Open {
    int file;  // -1 for a directory itself
    bool appends;
    std::string directory;  // a directory's prefix
  };
  // The name within a directory with its prefix, empty for another place;
  // the prefix and "." for the directory itself.
  std::string nameOf(const char* path) const;
  void synced(int descriptor);
  void note(DiskOperation::Kind kind, int file = -1, std::string name = {}, std::string target = {},
            off_t offset = 0, std::string bytes = {});

  std::filesystem::path directory_;
  std::filesystem::path mirror_;
  std::mutex mutex_;
  std::map<std::string, int> files_;  // name to file, as now
  std::map<int, Open> open_;
  int nextFile_ = 0;
  std::vector<DiskOperation> operations_;
};
