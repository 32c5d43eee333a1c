/*
 * Moves a contest's totals between the program state and its totals file, and checks them against
 * figures taken from the log. The file holds numbers as text, so writing goes through numberText
 * and comparing through numberValue. Of the two ways to read, one returns nothing for a missing or
 * damaged file, while the other leaves its caller no such case to handle.
 */
#include "contest/contest_totals.hpp"

#include "platform/text_file.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/stored_file.hpp"

void takeTotalsIdentity(ContestState& contest, const ContestTotals& totals) {
  contest.startYear = totals.year;
  contest.startMonth = totals.month;
  contest.startDay = totals.day;
  contest.ownCall = totals.ownCall;
  contest.ownLocator = totals.ownLocator;
}

std::optional<ContestTotals> readContestTotalsIfWhole(std::string_view dosName,
                                                      std::string* damage) {
  // A missing file, like a short one, gives nothing and leaves damage as it was; only extra lines
  // are described there.
  if (!fileExists(dosName)) return std::nullopt;
  try {
    return decodeContestTotals(readWholeFile(dosName));
  } catch (const ExtraLines&) {
    // The description drops a drive prefix, "C:NAME" becoming "NAME". Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    if (damage != nullptr)
      *damage = extraLinesText(std::string(dosName.substr(dosName.find(':') + 1)));
    return std::nullopt;
  } catch (const ShortFile&) {
    return std::nullopt;
  }
}

// The count, the total and the best distance must all match exactly, with no tolerance.
bool totalsAgreeWithLog(const ContestTotals& totals, const LogFigures& figures) {
  return numberValue(totals.qsoCountText) == static_cast<float>(figures.records) &&
         numberValue(totals.qrbTotalText) == figures.qrbTotal &&
         numberValue(totals.qrbBestText) == figures.qrbMax;
}

// Takes the count from qsoNumber and the best contact from maxQso and qrbMax, so these must be up
// to date before the call.
void writeContestTotals(const ContestState& contest) {
  writeWholeFile(contestTotalsName(contest.contestFileName),
                 encodeContestTotals({.year = contest.startYear,
                                      .month = contest.startMonth,
                                      .day = contest.startDay,
                                      .ownCall = contest.ownCall,
                                      .ownLocator = contest.ownLocator,
                                      .qrbTotalText = numberText(contest.qrbTotal),
                                      .qsoCountText = numberText(contest.qsoNumber),
                                      .bestCallText = contest.maxQso.call,
                                      .qrbBestText = numberText(contest.qrbMax)}));
}

ContestTotals readContestTotals(std::string_view dosName) {
  return readStoredFile(dosName, decodeContestTotals);
}
