#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

// A copy of the contest log on a second drive (TRAFILOG_MIRROR_DRIVE, a USB
// stick at field day): each record stored or corrected in the log is handed
// here once the log's own sync has returned, and a worker thread writes and
// syncs it into a log of the same name there, so the next key is never held
// by the second drive. A failing drive only shows in the standing, and a
// drive that hangs inside a call is left to its worker: the log itself is
// durable already.
class MirrorLog {
 public:
  // How long the end of a mirror and `finish` wait for a drive that does
  // not answer.
  static constexpr std::chrono::seconds patience{3};

  explicit MirrorLog(std::filesystem::path path);
  // Waits for the worker at most `patience`, then leaves it to end by itself
  // and counts what it had not synced (a failing drive's records too).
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
  // Waits until every record handed is synced there or a try failed, at
  // most `patience`; whether every record is synced there.
  bool finish();
  const std::filesystem::path& logPath() const { return path_; }

 private:
  struct Shared;
  std::filesystem::path path_;
  std::shared_ptr<Shared> shared_;
};

// Records that mirrors left unsynced at their end, over the whole run, to
// be said once the terminal is back.
std::size_t mirrorRecordsLeft();

// The mirror for a contest log's file name, when TRAFILOG_MIRROR_DRIVE names
// a directory; none otherwise.
std::unique_ptr<MirrorLog> mirrorFor(const std::string& logFileName);

// The directory TRAFILOG_MIRROR_DRIVE names, empty when it is unset.
std::filesystem::path mirrorDirectory();
