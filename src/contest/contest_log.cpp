/*
 * Reads and writes a contest's QSO records by number in its log file. Reads, writes and size
 * queries open the file when it is not open yet; opening takes the writer lock and sets up the
 * mirror log.
 */
#include "contest/contest_log.hpp"

#include <filesystem>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/left_temporaries.hpp"

namespace {

// Turns a lock held elsewhere into the fatal stop, so the callers below can count on an open file.
void ensureOpen(ProgramState& state) {
  if (!state.contestLog.isOpen() && !openContestLog(state)) {
    throw FatalStop(cp437("File già aperto"));
  }
}

}  // namespace

bool openContestLog(ProgramState& state) {
  state.contestLog.open(state.contest.contestFileName);
  if (state.contestLog.takeWriterLock()) {
    std::filesystem::path path = hostPath(state.contest.contestFileName);
    // Done only with the lock held, so leftovers beside a log in use by another copy are not
    // touched.
    removeLeftTemporaries(path);
    state.mirror = mirrorFor(path.filename().string());
    return true;
  }
  state.contestLog.close();
  return false;
}

// The mirror gets each record once the log's own sync has returned.
void writeQsoRecord(ProgramState& state, long recordNumber, const QsoRecord& record) {
  ensureOpen(state);
  // Records the log still lacks go in before the new one; the exchange empties the list, so the
  // next call does not write them again.
  for (const auto& [number, bytes] : std::exchange(state.recordsTheLogLacks, {}))
    state.contestLog.write(number, bytes);
  std::string bytes = formatQsoRecord(record);
  state.contestLog.write(recordNumber, bytes);
  if (state.mirror) state.mirror->write(recordNumber, std::move(bytes));
}

QsoRecord readQsoRecord(ProgramState& state, long recordNumber) {
  ensureOpen(state);
  return parseQsoRecord(state.contestLog.read(recordNumber));
}

void takeInHand(ContestState& contest, const QsoRecord& record) { contest.qso = record; }

long contestRecordCount(ProgramState& state) {
  // An incomplete record at the end is not counted: 121 bytes give 3.
  return static_cast<long>(contestLogByteLength(state) / qsoRecordLength);
}

long long contestLogByteLength(ProgramState& state) {
  ensureOpen(state);
  return state.contestLog.byteLength();
}
