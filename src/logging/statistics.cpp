/*
 * Keeps the contest's running distance figures and draws the contact in hand beside the best one.
 * addQrbToTotals works from qrbLast, qsoNumber and dupeCount, so these must already be set for the
 * contact, and it must run once per contact because it adds to the total.
 */
#include "logging/statistics.hpp"

#include <cmath>

#include "locator/locator.hpp"

float qrbFromOwnStation(const ContestState& contest, std::string_view locator) {
  Position other = locatorToPosition(locator, degToRadValue());
  return computeQrb(contest.ownLongitude, contest.ownLatitude, other.longitude, other.latitude);
}

void addQrbToTotals(ContestState& contest) {
  contest.qrbTotal = static_cast<float>(double{contest.qrbTotal} + contest.qrbLast);
  // Duplicates count for nothing: number 10 with 2 duplicates and a total of 2950 gives 2950 / 8 =
  // 368.75, floored to 368.
  double counted = double{contest.qsoNumber} - contest.dupeCount;
  // With no counted contact left (a correction can bring that about) there
  // is nothing to divide by: the average is 0.
  contest.qrbAverage =
      counted > 0 ? static_cast<float>(std::floor(double{contest.qrbTotal} / counted)) : 0.0F;
  if (contest.qrbMax < contest.qrbLast) {
    contest.qrbMax = contest.qrbLast;
    contest.maxQso = contest.qso;
    // Set on the copy from qrbLast, since the contact in hand gets its own qrb field only when it
    // is written.
    contest.maxQso.qrb = qrbField(contest.qrbLast);
  }
}

void showQsoData(Ui& ui) {
  const ContestState& contest = ui.state.contest;
  struct PanelRow {
    const char* label;
    const std::string& inHand;
    const std::string& best;
  };
  const PanelRow rows[] = {
      {"Call      :", contest.qso.call, contest.maxQso.call},
      {"UTC       :", contest.qso.time, contest.maxQso.time},
      {"Rst send  :", contest.qso.rstSent, contest.maxQso.rstSent},
      {"Rst rec   :", contest.qso.rstReceived, contest.maxQso.rstReceived},
      {"WW-locator:", contest.qso.locator, contest.maxQso.locator},
  };
  int row = 18;
  for (const PanelRow& panelRow : rows) {
    ui.locate(row, 43);
    ui.setColour(Role::panelLabel);
    ui.printText(panelRow.label);
    ui.printText(panelRow.inHand);
    ui.locate(row, 67);
    ui.setColour(Role::panelBest);
    ui.printLine(panelRow.best);
    ++row;
  }
}
