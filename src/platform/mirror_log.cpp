#include "platform/mirror_log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/file_io.hpp"
#include "platform/host_calls.hpp"

namespace {

// A drive that failed is tried again after this while, or at the next
// record handed.
constexpr std::chrono::seconds retryAfter{2};

std::atomic<std::size_t> recordsLeft{0};

bool syncDirectory(HostCalls& calls, const std::filesystem::path& directory) {
  int descriptor = calls.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (descriptor < 0) return false;
  bool synced = calls.fsync(descriptor) == 0;
  calls.close(descriptor);
  return synced;
}

}  // namespace

// What the worker shares with the program. The worker holds it too, so a
// worker left inside a hung drive's call outlives its MirrorLog safely.
struct MirrorLog::Shared {
  explicit Shared(std::filesystem::path file) : path(std::move(file)) {}
  void run();
  bool writeOne(long recordNumber, const std::string& bytes);
  bool idle() const { return pending.empty() && !busy; }
  // Nothing in hand, and nothing left or the drive failing.
  bool settled() const { return !busy && (pending.empty() || failed); }

  const std::filesystem::path path;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::pair<long, std::string>> pending;
  bool busy = false;
  bool failed = false;
  bool stopping = false;
  bool nameSynced = false;  // the worker's own
};

MirrorLog::MirrorLog(std::filesystem::path path)
    : path_(std::move(path)), shared_(std::make_shared<Shared>(path_)) {
  std::thread([shared = shared_] { shared->run(); }).detach();
}

MirrorLog::~MirrorLog() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->changed.notify_all();
  shared_->changed.wait_for(lock, patience, [this] { return shared_->settled(); });
  recordsLeft += shared_->pending.size();
}

void MirrorLog::write(long recordNumber, std::string bytes) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->pending.emplace_back(recordNumber, std::move(bytes));
  }
  shared_->changed.notify_all();
}

MirrorLog::Standing MirrorLog::standing() const {
  std::lock_guard lock(shared_->mutex);
  return {shared_->pending.size(), shared_->failed};
}

bool MirrorLog::finish() {
  std::unique_lock lock(shared_->mutex);
  shared_->changed.wait_for(lock, patience, [this] { return shared_->settled(); });
  return shared_->idle();
}

// The file is opened for each record, so a drive taken away or a directory
// gone shows at the next record, not never. The directory is synced once a
// session, so that a power cut cannot leave the drive without a log made
// there.
bool MirrorLog::Shared::writeOne(long recordNumber, const std::string& bytes) {
  HostCalls& calls = hostCalls();
  int descriptor = calls.open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  off_t offset = static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(bytes.size());
  bool written =
      writeAllBytesAt(descriptor, offset, bytes) == 0 && calls.fdatasync(descriptor) == 0;
  calls.close(descriptor);
  if (written && !nameSynced) nameSynced = syncDirectory(calls, path.parent_path());
  return written && nameSynced;
}

// The worker ends once it is stopping and has nothing left or fails.
void MirrorLog::Shared::run() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait_for(lock, retryAfter,
                     [this] { return stopping || (!pending.empty() && !failed); });
    if (pending.empty() && stopping) return;
    if (pending.empty()) continue;
    std::pair<long, std::string> next = pending.front();
    busy = true;
    lock.unlock();
    bool written = writeOne(next.first, next.second);
    lock.lock();
    busy = false;
    if (written) pending.pop_front();
    failed = !written;
    changed.notify_all();
    if (!written && stopping) return;
  }
}

std::size_t mirrorRecordsLeft() { return recordsLeft; }

std::filesystem::path mirrorDirectory() {
  const char* named = std::getenv("TRAFILOG_MIRROR_DRIVE");
  return named != nullptr && *named != '\0' ? std::filesystem::path(named)
                                            : std::filesystem::path();
}

std::unique_ptr<MirrorLog> mirrorFor(const std::string& logFileName) {
  std::filesystem::path directory = mirrorDirectory();
  if (directory.empty()) return nullptr;
  return std::make_unique<MirrorLog>(directory / logFileName);
}
