#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// Every call the file and printer layer makes to the host goes through this
// seam, so a test can make one fail (ENOSPC, EIO, EACCES) or watch the order
// of writes and syncs. Each call returns and sets errno as the system call of
// the same name does.
class HostCalls {
 public:
  virtual ~HostCalls() = default;
  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t read(int descriptor, void* buffer, size_t size);
  virtual ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset);
  virtual ssize_t write(int descriptor, const void* data, size_t size);
  virtual ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset);
  virtual int fdatasync(int descriptor);
  virtual int fsync(int descriptor);
  virtual int close(int descriptor);
  virtual int fstat(int descriptor, struct stat* status);
  virtual int ftruncate(int descriptor, off_t length);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);
  virtual int flock(int descriptor, int operation);
};

// The calls in force: the system's, unless a test has put others in place.
HostCalls& hostCalls();

// Puts other host calls in place for the life of the object (tests only).
class HostCallsOverride {
 public:
  explicit HostCallsOverride(HostCalls& calls);
  ~HostCallsOverride();
  HostCallsOverride(const HostCallsOverride&) = delete;
  HostCallsOverride& operator=(const HostCallsOverride&) = delete;

 private:
  HostCalls* previous_;
};
