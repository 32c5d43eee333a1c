#include "export/contest_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "export/export_error.hpp"
#include "platform/cp437.hpp"
#include "platform/drives.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

namespace fs = std::filesystem;

// The files go through the program's host-call seam, so the fault injection
// of the tests reaches the export too.

namespace {

// The system's reason as the program's own Italian file error texts say it.
std::string reason(int error, const fs::path& file) {
  return utf8OfCp437(fileErrorText(error, file));
}

[[noreturn]] void writeFailed(const fs::path& file, int error) {
  throw ExportError("impossibile scrivere " + file.string() + ": " + reason(error, file),
                    inputStatus);
}

[[noreturn]] void readFailed(const fs::path& file, int error) {
  throw ExportError("impossibile leggere " + file.string() + ": " + reason(error, file),
                    inputStatus);
}

// 0, or the errno of the first step that failed.
int writeSynced(int descriptor, std::string_view bytes) {
  if (int error = writeAllBytes(descriptor, bytes)) return error;
  return hostCalls().fsync(descriptor) == 0 ? 0 : errno;
}

// A pipe, a terminal or a character device may take no sync: that is no
// failure of the write.
bool unsyncable(int error) { return error == EINVAL || error == EROFS || error == ENOTSUP; }

void writeInto(const fs::path& file, std::string_view bytes) {
  int descriptor = hostCalls().open(file.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC, 0);
  if (descriptor < 0) writeFailed(file, errno);
  int error = writeSynced(descriptor, bytes);
  if (unsyncable(error)) error = 0;
  if (hostCalls().close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) writeFailed(file, error);
}

// The regular file that a name leads to through its symbolic links, or
// nothing when it leads to anything else: a device, a FIFO, or through
// /proc to one of the program's own descriptors, as /dev/stdout does.
std::optional<fs::path> regularFileBehind(fs::path file) {
  for (int links = 0; links < 40; ++links) {
    std::error_code error;
    if (fs::absolute(file, error).lexically_normal().string().starts_with("/proc/")) {
      return std::nullopt;
    }
    struct stat status;
    if (::lstat(file.c_str(), &status) != 0) {
      if (errno == ENOENT) return file;
      writeFailed(file, errno);
    }
    if (S_ISREG(status.st_mode)) return file;
    if (!S_ISLNK(status.st_mode)) return std::nullopt;
    fs::path target = fs::read_symlink(file, error);
    if (error) writeFailed(file, error.value());
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  writeFailed(file, ELOOP);
}

void syncDirectory(const fs::path& directory) {
  int descriptor = hostCalls().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (descriptor < 0) return;
  hostCalls().fsync(descriptor);
  hostCalls().close(descriptor);
}

}  // namespace

std::optional<fs::path> findContestFile(const fs::path& directory, std::string_view name) {
  std::optional<std::string> entry = entryNamed(directory, name);
  if (!entry) return std::nullopt;
  return directory / *entry;
}

std::string contestFileBytes(const fs::path& file, std::string_view name) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    throw ExportError(std::string(name) + ": non è un file regolare (" + file.string() + ")",
                      inputStatus);
  }
  return fileBytes(file);
}

std::string fileBytes(const fs::path& file) {
  std::string bytes;
  if (int error = readAllBytes(file, bytes); error != 0) readFailed(file, error);
  return bytes;
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  TemporaryFile made{-1, {}};
  if (int error = tryCreateTemporaryFor(file, made)) writeFailed(file, error);
  const auto& [descriptor, temporary] = made;
  // Closed once renamed: its lock tells a program's clean-up it is written.
  int error = writeSynced(descriptor, bytes);
  if (error == 0 && hostCalls().rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (hostCalls().close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) {
    hostCalls().unlink(temporary.c_str());
    writeFailed(file, error);
  }
  syncDirectory(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

void writeOutput(const fs::path& file, std::string_view bytes) {
  if (std::optional<fs::path> regular = regularFileBehind(file)) {
    replaceFile(*regular, bytes);
  } else {
    writeInto(file, bytes);
  }
}
