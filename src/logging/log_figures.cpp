/*
 * Recomputes QRB figures by reading the log record by record, and resets the best contact from
 * them.
 */
#include "logging/log_figures.hpp"

#include "logging/contest_log.hpp"
#include "records/number_text.hpp"

namespace {

constexpr const char* place = "scanRecords";

}  // namespace

LogFigures scanRecords(RecordFile& file, long recordCount) {
  LogFigures figures;
  figures.records = recordCount;
  for (long n = 1; n <= recordCount; ++n) {
    float qrb = numberValue(parseQsoRecord(file.read(n, place)).qrb);
    // Rounded to float at every step; totalsAgreeWithLog compares this sum exactly, so another way
    // of adding could break the match.
    figures.qrbTotal = static_cast<float>(double(figures.qrbTotal) + qrb);
    // Strictly greater keeps the first holder: QRBs 50, 120, 120 give record 2.
    if (qrb > figures.qrbMax) {
      figures.qrbMax = qrb;
      figures.firstMaxRecord = n;
    }
  }
  return figures;
}

LogFigures setBestFromLog(ProgramState& state, long recordCount) {
  LogFigures figures = scanRecords(state.contestLog, recordCount);
  ContestState& contest = state.contest;
  contest.qrbMax = figures.qrbMax;
  // Emptied first, so no earlier best contact survives when the scan finds none.
  contest.maxQso = BestQso{};
  if (figures.firstMaxRecord > 0) {
    QsoRecord best = readQsoRecord(state, figures.firstMaxRecord);
    contest.maxQso = BestQso{best.call, best.time, best.rstSent, best.rstReceived, best.locator};
  }
  return figures;
}
