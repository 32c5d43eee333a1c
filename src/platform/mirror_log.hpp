#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class HostCalls;

// A copy of the contest log on a second drive (TRAFILOG_MIRROR_DRIVE, a USB
// stick at field day): each record stored or corrected in the log is handed
// here once the log's own sync has returned, and a worker thread writes and
// syncs it into a log of the same name there, so the next key is never held
// by the second drive. A failing drive only shows in the standing.
class MirrorLog {
 public:
  explicit MirrorLog(std::filesystem::path path);
  ~MirrorLog();
  MirrorLog(const MirrorLog&) = delete;
  MirrorLog& operator=(const MirrorLog&) = delete;

  // The record's bytes at its number, written in the order handed.
  void write(long recordNumber, std::string bytes);
  struct Standing {
    std::size_t behind;  // records handed and not yet synced there
    bool failed;         // the last try to write there failed
  };
  Standing standing() const;
  // Waits until every record handed is synced there or a try failed.
  void finish();
  const std::filesystem::path& path() const { return path_; }

 private:
  void run();
  bool writeOne(long recordNumber, const std::string& bytes);
  bool syncDirectory(HostCalls& calls) const;

  std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<long, std::string>> pending_;
  bool busy_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  bool nameSynced_ = false;  // the worker's own
  std::thread worker_;
};

// The mirror for a contest log's file name, when TRAFILOG_MIRROR_DRIVE names
// a directory; none otherwise.
std::unique_ptr<MirrorLog> mirrorFor(const std::string& logFileName);

// The directory TRAFILOG_MIRROR_DRIVE names, empty when it is unset.
std::filesystem::path mirrorDirectory();
