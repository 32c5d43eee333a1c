#pragma once

#include <string>
#include <vector>

#include "syscall_trace.hpp"

// What a trace of the program's key reads, writes and syncs says about each
// stored contact. A contact is a sync of the log: its key is the last read
// before it, which must have returned "S".
struct StoreTrace {
  int syncs = 0;              // fdatasync or fsync calls on the log
  int syncsAfterS = 0;        // whose last read before them returned "S"
  int writtenBeforeSync = 0;  // contacts whose record went to the log between the "S" and
                              // the sync, with no write to the log after it until the next key
  std::vector<double> keyToSyncMicroseconds;  // return of the "S" read to the sync's return
};

// `logName` is the log's file name as the trace's descriptor paths end.
StoreTrace storeTrace(const std::vector<TracedCall>& calls, const std::string& logName);

// The floor's trace: a read of a byte from a pipe, a 37-byte append and a
// sync, again and again; from the read's return to the sync's return.
std::vector<double> floorKeyToSync(const std::vector<TracedCall>& calls,
                                   const std::string& floorName);
