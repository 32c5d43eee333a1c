/*
 * Runs the build on one thread and hands its result over through done_. While that thread runs it
 * owns memory_ and notice_, and the two reading methods touch them only after done_ is true.
 */
#include "memory/memory_build.hpp"

#include <malloc.h>

#include <cstdlib>

std::optional<std::filesystem::path> callHistoryFromEnvironment() {
  const char* named = std::getenv("TRAFILOG_CALL_HISTORY");
  if (named == nullptr || *named == '\0') return std::nullopt;
  return std::filesystem::path(named);
}

MemoryBuild::~MemoryBuild() { stop(); }

void MemoryBuild::stop() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

void MemoryBuild::start(MemoryRequest request) {
  // The old thread writes memory_, notice_ and done_, so it must be joined before they are reset.
  stop();
  memory_.reset();
  done_ = false;
  noticeTaken_ = false;
  noticeWanted_ = request.noticeWanted;
  notice_ = CallHistoryNotice::none;
  thread_ = std::jthread([this, request = std::move(request)](std::stop_token token) {
    CallHistory history;
    if (request.callHistory) history = readCallHistoryFile(*request.callHistory, token);
    notice_ = history.notice;
    auto memory = std::make_unique<StationMemory>(
        buildEarlierContests(request.contest, request.directories, history, token));
    history = {};
    // What the reading held is free now; give its pages back, so the
    // memory costs about its own size.
    malloc_trim(0);
    memory_ = std::move(memory);
    // This store comes last: its release pairs with the acquire loads in ready() and takeNotice(),
    // which then see memory_ and notice_ complete.
    done_.store(true, std::memory_order_release);
  });
}

const StationMemory* MemoryBuild::ready() const {
  return done_.load(std::memory_order_acquire) ? memory_.get() : nullptr;
}

std::optional<CallHistoryNotice> MemoryBuild::takeNotice() {
  if (!done_.load(std::memory_order_acquire) || noticeTaken_ || !noticeWanted_) {
    return std::nullopt;
  }
  noticeTaken_ = true;
  return notice_;
}
