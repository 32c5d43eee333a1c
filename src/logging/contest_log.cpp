/*
 * Converts contacts to and from their 37-byte form and moves them between memory and the log file
 * held in the program state. Reading, writing and measuring first go through ensureOpen, which
 * opens the file when needed and stops with FatalStop if its writer lock cannot be had. Code that
 * wants to handle a held log itself calls openContestLog first and tests the result.
 */
#include "logging/contest_log.hpp"

#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"
#include "shell/number_text.hpp"

namespace {

// Field widths in record order; the QRB is the one right-justified field.
constexpr std::size_t timeWidth = 4, callWidth = 10, rstWidth = 6, locatorWidth = 6, qrbWidth = 5;

void ensureOpen(ProgramState& state) {
  if (!state.contestLog.isOpen() && !openContestLog(state)) {
    throw FatalStop(cp437("File già aperto"), "openContestLog");
  }
}

}  // namespace

// The order and widths must match those in parseQsoRecord, or stored logs would be read with
// shifted fields.
std::string formatQsoRecord(const QsoRecord& record) {
  return fitted(record.time, timeWidth) + fitted(record.call, callWidth) +
         fitted(record.rstSent, rstWidth) + fitted(record.rstReceived, rstWidth) +
         fitted(record.locator, locatorWidth) + lastCharacters(record.qrb, qrbWidth);
}

QsoRecord parseQsoRecord(std::string_view bytes) {
  // Fitting to the full length first keeps every substr below within the text, even for short
  // input.
  std::string full = fitted(bytes, qsoRecordLength);
  std::size_t at = 0;
  // Each call moves the position on, so the calls below must stay in record order; the fields
  // start at 0, 4, 14, 20, 26 and 32.
  auto take = [&](std::size_t width) {
    std::string field = full.substr(at, width);
    at += width;
    return field;
  };
  QsoRecord record;
  record.time = take(timeWidth);
  record.call = take(callWidth);
  record.rstSent = take(rstWidth);
  record.rstReceived = take(rstWidth);
  record.locator = take(locatorWidth);
  record.qrb = take(qrbWidth);
  return record;
}

bool openContestLog(ProgramState& state) {
  state.contestLog.open(state.contest.contestFileName, "openContestLog");
  if (state.contestLog.takeWriterLock("openContestLog")) return true;
  // Without this the log would count as open, and ensureOpen would let later writes through
  // without the lock.
  state.contestLog.close();
  return false;
}

void writeQsoRecord(ProgramState& state, long recordNumber, const QsoRecord& record) {
  ensureOpen(state);
  state.contestLog.write(recordNumber, formatQsoRecord(record), "writeQsoRecord");
}

QsoRecord readQsoRecord(ProgramState& state, long recordNumber) {
  ensureOpen(state);
  return parseQsoRecord(state.contestLog.read(recordNumber, "readQsoRecord"));
}

// The QRB is not taken over, and the fields keep any filling blanks they have in the record.
void takeInHand(ContestState& contest, const QsoRecord& record) {
  contest.qsoCall = record.call;
  contest.qsoTime = record.time;
  contest.qsoRstSent = record.rstSent;
  contest.qsoRstReceived = record.rstReceived;
  contest.locatorWork = record.locator;
}

// An incomplete record at the end is not counted: 80 bytes give 2.
long contestRecordCount(ProgramState& state) {
  return static_cast<long>(contestLogByteLength(state) / qsoRecordLength);
}

long long contestLogByteLength(ProgramState& state) {
  ensureOpen(state);
  return state.contestLog.byteLength("contestRecordCount");
}
