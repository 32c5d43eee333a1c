// Preloaded into the program for the bench's own check of the write order:
// a write at a place in a regular file is held back and made only after the
// next fdatasync has returned, as a program that syncs before it writes
// would. The order row must then read "missed".
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace {

struct HeldWrite {
  int descriptor = -1;
  std::string bytes;
  off_t offset = 0;
};
HeldWrite held;

bool isRegularFile(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

extern "C" ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) {
  if (!isRegularFile(descriptor) || held.descriptor >= 0)
    return syscall(SYS_pwrite64, descriptor, data, size, offset);
  held = {descriptor, std::string(static_cast<const char*>(data), size), offset};
  return static_cast<ssize_t>(size);
}

extern "C" int fdatasync(int descriptor) {
  int result = static_cast<int>(syscall(SYS_fdatasync, descriptor));
  if (held.descriptor == descriptor) {
    syscall(SYS_pwrite64, descriptor, held.bytes.data(), held.bytes.size(), held.offset);
    held = {};
  }
  return result;
}
