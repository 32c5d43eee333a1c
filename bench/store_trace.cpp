/*
 * Turns a list of traced calls into figures on how soon and in what order a log is written and
 * synced. The walk carries the latest key read forward to the next sync. A contact then stays open
 * until the next key, the next sync or the end of the list, because a late write shows only in
 * that stretch. The calls must be in time order.
 */
#include "store_trace.hpp"

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isSync(const TracedCall& call) { return call.name == "fdatasync" || call.name == "fsync"; }
bool isWrite(const TracedCall& call) { return call.name == "pwrite64" || call.name == "write"; }

}  // namespace

StoreTrace storeTrace(const std::vector<TracedCall>& calls, const std::string& logName) {
  const std::string tail = "/" + logName;
  StoreTrace result;
  const TracedCall* lastRead = nullptr;
  bool writtenSinceRead = false;
  // After a sync: whether the log has been written since, before the next key.
  bool syncOpen = false;
  bool writtenAfterSync = false;
  bool lastContactInOrder = false;
  // Settles the contact of the last sync, if one is open. Clearing syncOpen keeps it from counting
  // twice when a key and then a sync follow.
  auto closeContact = [&] {
    if (syncOpen && lastContactInOrder && !writtenAfterSync) ++result.writtenBeforeSync;
    syncOpen = false;
  };
  for (const TracedCall& call : calls) {
    bool onLog = endsWith(call.path, tail);
    // A read of the log itself is no key and leaves the state as it is.
    if (call.name == "read" && !onLog) {
      closeContact();
      lastRead = &call;
      writtenSinceRead = false;
    } else if (isWrite(call) && onLog) {
      if (syncOpen) writtenAfterSync = true;
      writtenSinceRead = true;
    } else if (isSync(call) && onLog) {
      closeContact();
      ++result.syncs;
      bool afterS = lastRead != nullptr && lastRead->data == "S";
      if (afterS) {
        ++result.syncsAfterS;
        result.keyToSyncMicroseconds.push_back(1e6 * (call.end - lastRead->end));
      }
      syncOpen = true;
      writtenAfterSync = false;
      // Read "S", write, sync is in order; read "S", sync, write is not, as nothing was written
      // before the sync.
      lastContactInOrder = afterS && writtenSinceRead;
    }
  }
  closeContact();
  return result;
}

std::vector<double> floorKeyToSync(const std::vector<TracedCall>& calls,
                                   const std::string& floorName) {
  const std::string tail = "/" + floorName;
  std::vector<double> samples;
  const TracedCall* lastRead = nullptr;
  for (const TracedCall& call : calls) {
    if (call.name == "read") lastRead = &call;
    if (isSync(call) && endsWith(call.path, tail) && lastRead != nullptr)
      samples.push_back(1e6 * (call.end - lastRead->end));
  }
  return samples;
}
