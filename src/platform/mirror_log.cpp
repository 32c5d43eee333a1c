#include "platform/mirror_log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/host_calls.hpp"

namespace {

// A drive that failed is tried again after this while, or at the next
// record handed.
constexpr std::chrono::seconds retryAfter{2};

}  // namespace

MirrorLog::MirrorLog(std::filesystem::path path)
    : path_(std::move(path)), worker_([this] { run(); }) {}

MirrorLog::~MirrorLog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void MirrorLog::write(long recordNumber, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace_back(recordNumber, std::move(bytes));
  }
  changed_.notify_all();
}

MirrorLog::Standing MirrorLog::standing() const {
  std::lock_guard lock(mutex_);
  return {pending_.size(), failed_};
}

void MirrorLog::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return (pending_.empty() && !busy_) || failed_; });
}

// The file is opened for each record, so a drive taken away or a directory
// gone shows at the next record, not never. The directory is synced once a
// session, so that a power cut cannot leave the drive without a log made
// there.
bool MirrorLog::writeOne(long recordNumber, const std::string& bytes) {
  HostCalls& calls = hostCalls();
  int descriptor = calls.open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  off_t offset = static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(bytes.size());
  std::size_t done = 0;
  bool written = true;
  while (written && done < bytes.size()) {
    ssize_t count = calls.pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                 offset + static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  written = written && calls.fdatasync(descriptor) == 0;
  calls.close(descriptor);
  if (written && !nameSynced_) nameSynced_ = syncDirectory(calls);
  return written && nameSynced_;
}

bool MirrorLog::syncDirectory(HostCalls& calls) const {
  int descriptor = calls.open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (descriptor < 0) return false;
  bool synced = calls.fsync(descriptor) == 0;
  calls.close(descriptor);
  return synced;
}

void MirrorLog::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait_for(lock, retryAfter,
                      [this] { return stopping_ || (!pending_.empty() && !failed_); });
    if (pending_.empty() && stopping_) return;
    if (pending_.empty()) continue;
    std::pair<long, std::string> next = pending_.front();
    busy_ = true;
    lock.unlock();
    bool written = writeOne(next.first, next.second);
    lock.lock();
    busy_ = false;
    if (written) pending_.pop_front();
    failed_ = !written;
    changed_.notify_all();
    if (!written && stopping_) return;
  }
}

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
