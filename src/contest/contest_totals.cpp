#include "contest/contest_totals.hpp"

#include "platform/text_file.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/stored_file.hpp"

namespace {

constexpr const char* place = "contestTotals";

void applyContestTotals(ProgramState& state, const ContestTotals& totals) {
  ContestState& contest = state.contest;
  takeTotalsIdentity(state, totals);
  contest.maxQso.call = totals.bestCallText;
  contest.qrbMax = numberValue(totals.qrbBestText);
  contest.qrbTotal = numberValue(totals.qrbTotalText);
}

}  // namespace

void takeTotalsIdentity(ProgramState& state, const ContestTotals& totals) {
  ContestState& contest = state.contest;
  contest.startYear = totals.year;
  contest.startMonth = totals.month;
  contest.startDay = totals.day;
  contest.ownCall = totals.ownCall;
  contest.ownLocator = totals.ownLocator;
  state.da1 = ContestTotalsTexts{totals.qrbTotalText, totals.qsoCountText, totals.bestCallText,
                                 totals.qrbBestText};
}

std::optional<ContestTotals> readContestTotalsIfWhole(std::string_view dosName) {
  if (!fileExists(dosName)) return std::nullopt;
  try {
    return decodeContestTotals(readWholeFile(dosName, place));
  } catch (const ShortFile&) {
    return std::nullopt;
  }
}

bool totalsAgreeWithLog(const ContestTotals& totals, const LogFigures& figures) {
  return numberValue(totals.qsoCountText) == static_cast<float>(figures.records) &&
         numberValue(totals.qrbTotalText) == figures.qrbTotal &&
         numberValue(totals.qrbBestText) == figures.qrbMax;
}

void writeContestTotals(ProgramState& state) {
  const ContestState& contest = state.contest;
  writeWholeFile(contestTotalsName(contest.contestFileName),
                 encodeContestTotals({.year = contest.startYear,
                                      .month = contest.startMonth,
                                      .day = contest.startDay,
                                      .ownCall = contest.ownCall,
                                      .ownLocator = contest.ownLocator,
                                      .qrbTotalText = numberText(contest.qrbTotal),
                                      .qsoCountText = numberText(contest.qsoNumber),
                                      .bestCallText = contest.maxQso.call,
                                      .qrbBestText = numberText(contest.qrbMax)}),
                 place);
}

void readContestTotals(ProgramState& state, std::string_view dosName) {
  applyContestTotals(state, readStoredFile(dosName, decodeContestTotals, place));
}
