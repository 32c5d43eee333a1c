/*
 * Passes each host call straight to the system and keeps one atomic pointer to the object whose
 * calls are in force. Code asks hostCalls() for that object, and a HostCallsOverride swaps another
 * in and puts the former one back at its end.
 */
#include "platform/host_calls.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

HostCalls systemCalls;
// The one piece of platform-wide state: which host calls are in force. The
// mirror's worker reads it too.
std::atomic<HostCalls*> callsInForce = &systemCalls;

}  // namespace

// The leading :: picks the system's function; without it the name would find this member and call
// itself without end.
int HostCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t HostCalls::read(int descriptor, void* buffer, size_t size) {
  return ::read(descriptor, buffer, size);
}
ssize_t HostCalls::pread(int descriptor, void* buffer, size_t size, off_t offset) {
  return ::pread(descriptor, buffer, size, offset);
}
ssize_t HostCalls::write(int descriptor, const void* data, size_t size) {
  return ::write(descriptor, data, size);
}
ssize_t HostCalls::pwrite(int descriptor, const void* data, size_t size, off_t offset) {
  return ::pwrite(descriptor, data, size, offset);
}
int HostCalls::fdatasync(int descriptor) { return ::fdatasync(descriptor); }
int HostCalls::fsync(int descriptor) { return ::fsync(descriptor); }
int HostCalls::close(int descriptor) { return ::close(descriptor); }
int HostCalls::fstat(int descriptor, struct stat* status) { return ::fstat(descriptor, status); }
int HostCalls::ftruncate(int descriptor, off_t length) { return ::ftruncate(descriptor, length); }
int HostCalls::rename(const char* from, const char* to) { return std::rename(from, to); }
int HostCalls::unlink(const char* path) { return ::unlink(path); }
int HostCalls::flock(int descriptor, int operation) { return ::flock(descriptor, operation); }

HostCalls& hostCalls() { return *callsInForce; }

// Only the address is kept, so the calls object must outlive the override. The exchange swaps and
// reads the former pointer in one step.
HostCallsOverride::HostCallsOverride(HostCalls& calls) : previous_(callsInForce.exchange(&calls)) {}

// Overrides must end in reverse order: if A ended before a later B, B's end would put A's calls
// back in force.
HostCallsOverride::~HostCallsOverride() { callsInForce = previous_; }
