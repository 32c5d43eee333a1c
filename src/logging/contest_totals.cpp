#include "logging/contest_totals.hpp"

#include "platform/text_file.hpp"
#include "shell/number_text.hpp"
#include "shell/text_items.hpp"

namespace {

constexpr const char* place = "contestTotals";

void applyContestTotals(ProgramState& state, const ContestTotals& totals) {
  ContestState& contest = state.contest;
  takeTotalsIdentity(state, totals);
  contest.maxQso.call = totals.bestCallText;
  contest.qrbMax = numberValue(totals.qrbBestText);
  contest.qrbTotal = numberValue(totals.qrbTotalText);
}

ContestTotals totalsFromItems(const std::vector<std::string>& items) {
  return ContestTotals{items[0], items[1], items[2], items[3], items[4],
                       items[5], items[6], items[7], items[8]};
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
  std::vector<std::string> items = textItems(readWholeFile(dosName, place));
  if (items.size() < 9) return std::nullopt;
  return totalsFromItems(items);
}

bool totalsAgreeWithLog(const ContestTotals& totals, const LogFigures& figures) {
  return numberValue(totals.qsoCountText) == static_cast<float>(figures.records) &&
         numberValue(totals.qrbTotalText) == figures.qrbTotal &&
         numberValue(totals.qrbBestText) == figures.qrbMax;
}

void writeContestTotals(ProgramState& state) {
  const ContestState& contest = state.contest;
  writeTextFile(contest.contestFileName + ".DA1",
                {contest.startYear, contest.startMonth, contest.startDay, contest.ownCall,
                 contest.ownLocator, numberText(contest.qrbTotal), numberText(contest.qsoNumber),
                 contest.maxQso.call, numberText(contest.qrbMax)},
                place);
}

void readContestTotals(ProgramState& state, bool fromBaseName) {
  if (fromBaseName) state.companionFileName = state.contestBaseName + ".DA1";
  TextItemReader reader(state.companionFileName, place);
  std::vector<std::string> items;
  for (int line = 1; line <= 9; ++line) items.push_back(reader.next());
  applyContestTotals(state, totalsFromItems(items));
}
