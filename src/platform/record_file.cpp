#include "platform/record_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"
#include "platform/record_file_kind.hpp"

namespace {

// An operation on a record file that is not open, or at a record number
// below 1, is a fault of the program, never a case to go on from.
[[noreturn]] void accessFault() {
  throw FatalStop("Errore di accesso al percorso di ricerca del file");
}

// A new empty file whose directory entry is durable before any record is
// written to it. Another copy of the program may create it in the same
// instant: that file is then opened as it is.
int createDurably(const std::filesystem::path& path) {
  int descriptor = hostCalls().open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0 && errno == EEXIST) return openOrStop(path, O_RDWR);
  if (descriptor < 0) stopForFile(errno, path);
  try {
    syncDirectoryOrStop(path.parent_path());
  } catch (...) {
    closeQuietly(descriptor);
    throw;
  }
  return descriptor;
}

// A path that is no regular file (a FIFO would block the open, a device
// would take the records) is refused before anything is opened or written.
std::filesystem::path checkedPath(std::string_view dosName) {
  std::filesystem::path path = hostPath(dosName);
  if (std::optional<std::string> fault = recordFileFault(path)) {
    throw FatalStop(*fault);
  }
  return path;
}

// The same once open, for a path swapped in the meantime. The open never
// blocked, and the reads and writes of a regular file never do.
void keepIfSound(int descriptor, const std::filesystem::path& path) {
  std::optional<std::string> fault = recordFileFault(path);
  if (!fault && isRegularFile(descriptor)) return;
  closeQuietly(descriptor);
  throw FatalStop(fault.value_or(cp437("Il log del contest non è un file normale")));
}

}  // namespace

RecordFile::RecordFile(RecordFile&& other) noexcept
    : recordLength_(other.recordLength_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    recordLength_ = other.recordLength_;
    descriptor_ = std::exchange(other.descriptor_, -1);
    name_ = std::move(other.name_);
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::open(std::string_view dosName) {
  close();
  std::filesystem::path path = checkedPath(dosName);
  int descriptor = hostCalls().open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
  if (descriptor < 0 && errno != ENOENT) stopForFile(errno, path);
  if (descriptor < 0) descriptor = createDurably(path);
  keepIfSound(descriptor, path);
  descriptor_ = descriptor;
  name_ = path.string();
}

void RecordFile::openForReading(std::string_view dosName) {
  close();
  std::filesystem::path path = checkedPath(dosName);
  int descriptor = openOrStop(path, O_RDONLY | O_NOCTTY | O_NONBLOCK);
  keepIfSound(descriptor, path);
  descriptor_ = descriptor;
  name_ = path.string();
}

bool RecordFile::takeWriterLock() {
  if (!isOpen()) accessFault();
  for (;;) {
    if (hostCalls().flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return false;
    if (errno == ENOLCK || errno == EOPNOTSUPP) return true;
    stopForFile(errno, name_);
  }
}

void RecordFile::close() {
  if (descriptor_ >= 0) hostCalls().close(std::exchange(descriptor_, -1));
}

// A record the operator is told was not stored must not be found by a later
// restore: a failed write or sync cuts an appended record back, or puts a
// corrected one's old bytes back, and syncs that. When that fails too, the
// text says the record may stand.
void RecordFile::write(long recordNumber, std::string_view record) {
  if (!isOpen() || recordNumber < 1) accessFault();
  std::string bytes(record.substr(0, static_cast<std::size_t>(recordLength_)));
  bytes.resize(static_cast<std::size_t>(recordLength_), ' ');
  const off_t offset = static_cast<off_t>(recordNumber - 1) * recordLength_;
  struct stat before {};
  bool appending = hostCalls().fstat(descriptor_, &before) == 0 && before.st_size <= offset;
  std::string old = appending ? std::string() : read(recordNumber);
  int error = writeAllBytesAt(descriptor_, offset, bytes);
  if (error == 0 && hostCalls().fdatasync(descriptor_) != 0) error = errno;
  if (error == 0) return;
  bool undone = appending ? hostCalls().ftruncate(descriptor_, before.st_size) == 0
                          : writeAllBytesAt(descriptor_, offset, old) == 0;
  undone = undone && hostCalls().fdatasync(descriptor_) == 0;
  std::string text = fileErrorText(error, name_);
  if (!undone) text += cp437(" (l'ultimo QSO può essere rimasto nel log)");
  throw FatalStop(text);
}

std::string RecordFile::read(long recordNumber) {
  if (!isOpen() || recordNumber < 1) accessFault();
  std::string bytes(static_cast<std::size_t>(recordLength_), ' ');
  off_t offset = static_cast<off_t>(recordNumber - 1) * recordLength_;
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t count = hostCalls().pread(descriptor_, bytes.data() + got, bytes.size() - got,
                                      offset + static_cast<off_t>(got));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) stopForFile(errno, name_);
    if (count == 0) break;
    got += static_cast<std::size_t>(count);
  }
  return bytes;
}

long long RecordFile::byteLength() const {
  if (!isOpen()) accessFault();
  struct stat status {};
  if (hostCalls().fstat(descriptor_, &status) != 0) stopForFile(errno, name_);
  return static_cast<long long>(status.st_size);
}
