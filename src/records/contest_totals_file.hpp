#pragma once

#include <string>
#include <string_view>

// The contest totals file (".DA1"), nine lines: the start year, month and
// day, the own call and locator as the set-up took them, then the QRB total,
// the contact count, the best call and the best QRB as numberText gives them.
// As read back the values have no leading or trailing blanks.
struct ContestTotals {
  std::string year, month, day, ownCall, ownLocator;
  std::string qrbTotalText, qsoCountText, bestCallText, qrbBestText;
};

std::string encodeContestTotals(const ContestTotals& totals);
// The file's first nine items; fewer is a ShortFile, more than nine lines
// an ExtraLines.
ContestTotals decodeContestTotals(std::string_view bytes);
