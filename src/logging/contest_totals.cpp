/*
 * Carries a contest's summary between its totals file and the program state, and checks a summary
 * that has been read back. Reading decodes the file into a ContestTotals, then copies it into
 * ContestState; writing builds a fresh one from ContestState and ignores the texts kept in
 * state.da1. The two predicates only answer yes or no, so acting on a mismatch is left to their
 * caller.
 */
#include "logging/contest_totals.hpp"

#include "logging/set_up_answers.hpp"
#include "platform/text_file.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/stored_file.hpp"

namespace {

constexpr const char* place = "contestTotals";

void applyContestTotals(ProgramState& state, const ContestTotals& totals) {
  ContestState& contest = state.contest;
  takeTotalsIdentity(state, totals);
  // Of the best contact only the call is taken from the totals; its time, reports and locator stay
  // as they were until setBestFromLog fills them from the log.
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
  // The texts are kept as read, and the QSO count reaches the state only here: contest.qsoNumber
  // is not touched.
  state.da1 = ContestTotalsTexts{totals.qrbTotalText, totals.qsoCountText, totals.bestCallText,
                                 totals.qrbBestText};
}

std::optional<ContestTotals> readContestTotalsIfWhole(std::string_view dosName) {
  if (!fileExists(dosName)) return std::nullopt;
  try {
    // Only a ShortFile is treated like a missing file; any other exception passes on to the
    // caller.
    return decodeContestTotals(readWholeFile(dosName, place));
  } catch (const ShortFile&) {
    return std::nullopt;
  }
}

bool holdsSetUpIdentity(const ContestTotals& totals) {
  constexpr std::size_t ownCallWidth = 6;
  const std::string& call = totals.ownCall;
  // An empty call passes both length tests and is left to isAcceptableOwnCall, while one character
  // or seven are refused here.
  const bool soundCall =
      call.size() != 1 && call.size() <= ownCallWidth && isAcceptableOwnCall(call);
  return isAcceptableStartYear(totals.year) && isAcceptableStartMonth(totals.month) &&
         isAcceptableStartDay(totals.day) && soundCall &&
         isAcceptableOwnLocator(setUpEntry(totals.ownLocator));
}

bool totalsAgreeWithLog(const ContestTotals& totals, const LogFigures& figures) {
  // These comparisons are exact, with no tolerance: a total of 1200 against a scanned 1201 fails.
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

void readContestTotals(ProgramState& state, bool fromBaseName) {
  // When fromBaseName is false, the caller must have set companionFileName beforehand.
  if (fromBaseName) state.companionFileName = contestTotalsName(state.contestBaseName);
  applyContestTotals(state, readStoredFile(state.companionFileName, decodeContestTotals, place));
}
