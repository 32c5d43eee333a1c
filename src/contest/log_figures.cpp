/*
 * Reduces the records of a contest log to its figures: reading, scanning and storing the best
 * contact are separate steps, so records already in memory can be scanned without reading the file
 * again.
 */
#include "contest/log_figures.hpp"

#include <algorithm>

#include "contest/contest_log.hpp"
#include "records/number_text.hpp"

std::vector<QsoRecord> readRecords(RecordFile& file, long recordCount) {
  std::vector<QsoRecord> records;
  // A negative count reserves nothing and the loop below then reads nothing.
  records.reserve(static_cast<std::size_t>(std::max(recordCount, 0L)));
  for (long n = 1; n <= recordCount; ++n) records.push_back(parseQsoRecord(file.read(n)));
  return records;
}

LogFigures figuresOf(const std::vector<QsoRecord>& records) {
  LogFigures figures;
  figures.records = static_cast<long>(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    float qrb = numberValue(records[i].qrb);
    // The sum is rounded back to float after each addition, so the total can depend on the record
    // order.
    figures.qrbTotal = static_cast<float>(double(figures.qrbTotal) + qrb);
    // Strictly greater keeps the first of equals: QRBs 120, 300, 300 give record 2.
    if (qrb > figures.qrbMax) {
      figures.qrbMax = qrb;
      figures.firstMaxRecord = static_cast<long>(i) + 1;
    }
  }
  return figures;
}

LogFigures setBestFromRecords(ContestState& contest, const std::vector<QsoRecord>& records) {
  LogFigures figures = figuresOf(records);
  contest.qrbMax = figures.qrbMax;
  // Cleared first, so a log without a QRB above 0 keeps no earlier best contact.
  contest.maxQso = QsoRecord{};
  if (figures.firstMaxRecord > 0) {
    contest.maxQso = records[static_cast<std::size_t>(figures.firstMaxRecord - 1)];
  }
  return figures;
}

LogFigures setBestFromLog(ProgramState& state, long recordCount) {
  return setBestFromRecords(state.contest, readRecords(state.contestLog, recordCount));
}
