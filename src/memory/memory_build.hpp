#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "memory/call_history.hpp"
#include "memory/earlier_contests.hpp"

// What the set-up hands to the build: the contest and, when the operator
// names one, the call-history file.
struct MemoryRequest {
  ThisContest contest;
  std::vector<DriveDirectory> directories;
  std::optional<std::filesystem::path> callHistory;
  // A rebuild at a restore repeats no notice.
  bool noticeWanted = true;
};

// The call-history file the environment names (TRAFILOG_CALL_HISTORY).
std::optional<std::filesystem::path> callHistoryFromEnvironment();

// The memory built on a thread of its own, so the index is drawn at once;
// until it is ready the entry shows nothing of it. Destroying the build, or
// starting another, stops a build still running and waits for it.
class MemoryBuild {
 public:
  MemoryBuild() = default;
  MemoryBuild(MemoryBuild&&) = delete;
  ~MemoryBuild();

  void start(MemoryRequest request);
  // The memory once the build is done, else none.
  const StationMemory* ready() const;
  // The call-history notice of a finished build, once; none before.
  std::optional<CallHistoryNotice> takeNotice();

 private:
  void stop();

  std::unique_ptr<StationMemory> memory_;
  CallHistoryNotice notice_ = CallHistoryNotice::none;
  std::atomic<bool> done_ = false;
  bool noticeTaken_ = false;
  bool noticeWanted_ = true;
  std::jthread thread_;
};
