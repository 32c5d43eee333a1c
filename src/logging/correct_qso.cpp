#include "logging/correct_qso.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "contest/contest_log.hpp"
#include "contest/log_figures.hpp"
#include "locator/locator.hpp"
#include "logging/duplicate_check.hpp"
#include "logging/entry_checks.hpp"
#include "logging/frequency_log.hpp"
#include "logging/index_menu.hpp"
#include "logging/statistics.hpp"
#include "records/number_text.hpp"

namespace {

constexpr int entryColumn = 48;

// A typed text as the field's stored form, or nothing when it is refused.
using Acceptance = std::function<std::optional<std::string>(const std::string&)>;

void drawTitle(Ui& ui) {
  ui.setColour(Role::question);
  ui.locate(6, 31);
  ui.printLine("     CORREZIONI     ");
  ui.setColour(Role::text);
}

// The record number asked for, or 0 for Enter alone. Numbers below 1 and
// above the last stored QSO (never past the table of worked calls) are
// refused.
long askProgressiveNumber(Ui& ui) {
  for (;;) {
    ui.locate(8, 23);
    ui.printText(std::string(50, ' '));
    ui.locate(8, 23);
    ui.printText("Nr.PROGR.");
    ui.printText("  : ");
    float value = ui.readNumber("");
    if (value == 0) return 0;
    long last = std::min<long>(static_cast<long>(ui.state.contest.qsoNumber), workedCallsCapacity);
    // The range first: a value beyond every whole number has no rounding.
    if (value >= 1 && value <= last + 1 && roundHalfEven(value) <= last) {
      return roundHalfEven(value);
    }
    ui.beep();
  }
}

// One line of the form: the label and the stored value, then the entry in
// column 48. Nothing for Enter alone, unless `whenEmpty` stands for it; what
// is typed must pass `accept`.
std::optional<std::string> askField(Ui& ui, int row, std::string_view label,
                                    const std::string& stored,
                                    const std::optional<std::string>& whenEmpty,
                                    const Acceptance& accept) {
  for (;;) {
    ui.locate(row, 21);
    ui.printText(label);
    ui.printLine(stored);
    // Up to column 79, where a long refused entry may have scrolled.
    ui.locate(row, entryColumn);
    ui.printText(std::string(screenColumns - entryColumn, ' '));
    ui.locate(row, entryColumn);
    std::string entry = ui.readLine("");
    if (entry.empty() && !whenEmpty) return std::nullopt;
    if (auto accepted = accept(entry.empty() ? *whenEmpty : entry)) {
      if (!entry.empty()) showStoredAnswer(ui, row, entryColumn + 2, *accepted);
      return accepted;
    }
    ui.beep();
  }
}

Acceptance acceptReport(std::optional<std::string> (*accepted)(float)) {
  return [accepted](const std::string& typed) -> std::optional<std::string> {
    if (!isWholeNumberText(typed)) return std::nullopt;
    return accepted(numberValue(typed));
  };
}

std::optional<std::string> acceptLocator(const std::string& typed) {
  std::string locator = fitted(typed, 6);
  if (checkLocator(locator) != LocatorCheck::valid) return std::nullopt;
  return locator;
}

// The new call, or nothing when the operator abandoned the correction at a
// duplicate question. An empty entry keeps the stored call unchecked.
std::optional<std::string> askCall(Ui& ui, const std::string& stored, long number) {
  ContestState& contest = ui.state.contest;
  std::optional<std::string> typed =
      askField(ui, 11, "Call           ", stored, std::nullopt,
               [](const std::string& entry) -> std::optional<std::string> {
                 if (!isAcceptableCall(entry)) return std::nullopt;
                 return fitted(entry, 10);
               });
  if (!typed) return stored;
  if (checkDuplicate(ui, *typed, static_cast<long>(contest.qsoNumber), number) ==
      DuplicateAnswer::abandon) {
    return std::nullopt;
  }
  return typed;
}

bool confirmed(Ui& ui) {
  ui.locate(19, 21);
  const ScopedColour colour(ui, Role::question);
  ui.printLine(" Ok  [ S/N ]   ?");
  return waitKeyAmong(ui, "SN") == "S";
}

// New QRB, statistics, the record in its place, then the best contact and
// the QSO in hand from the log.
void storeCorrection(ProgramState& state, long number, QsoRecord corrected, float oldQrb) {
  ContestState& contest = state.contest;
  if (contest.dupeFlag) {
    contest.qrbLast = 0;
    contest.dupeCount = contest.dupeCount + 1;
    contest.dupeFlag = false;
  } else {
    contest.qrbLast = qrbFromOwnStation(contest, corrected.locator);
  }
  corrected.qrb = qrbField(contest.qrbLast);
  contest.qrbTotal = static_cast<float>(double(contest.qrbTotal) - oldQrb);
  if (oldQrb == 0) contest.dupeCount = contest.dupeCount - 1;
  addQrbToTotals(contest);
  contest.workedCalls[number - 1] = corrected.call;
  writeQsoRecord(state, number, corrected);
  long last = static_cast<long>(contest.qsoNumber);
  setBestFromLog(state, last);
  takeInHand(contest, readQsoRecord(state, last));
}

Next backToIndex(Ui& ui) {
  ui.clearRows(8, 23);
  showQsoData(ui);
  ui.locate(6, 31);
  ui.printText(std::string(31, ' '));
  return indexAt(IndexStage::items);
}

}  // namespace

Next correctQso(Ui& ui, int) {
  ProgramState& state = ui.state;
  ui.clearRows(8, 23);
  drawTitle(ui);
  for (;;) {
    state.contest.dupeFlag = false;
    long number = askProgressiveNumber(ui);
    if (number == 0) return backToIndex(ui);
    QsoRecord record = readQsoRecord(state, number);
    QsoRecord corrected = record;
    corrected.time =
        askField(ui, 10, "Ora   (xxxx)   ", record.time, std::nullopt, acceptedTimeText)
            .value_or(record.time);
    std::optional<std::string> call = askCall(ui, record.call, number);
    if (!call) return {Screen::correctQso};
    corrected.call = *call;
    corrected.rstSent = askField(ui, 13, "Rst Send       ", record.rstSent, std::nullopt,
                                 acceptReport(acceptedRstSent))
                            .value_or(record.rstSent);
    corrected.rstReceived = askField(ui, 14, "Rst Rec        ", record.rstReceived, std::nullopt,
                                     acceptReport(acceptedRstReceived))
                                .value_or(record.rstReceived);
    corrected.locator =
        *askField(ui, 15, "WW Loc.        ", record.locator, record.locator, acceptLocator);
    float oldQrb = numberValue(record.qrb);
    ui.locate(17, 21);
    ui.printText("        QRB    ");
    ui.printLine(numberText(oldQrb) + " ");
    if (confirmed(ui)) {
      storeCorrection(state, number, corrected, oldQrb);
      carryFrequency(ui, number, record, corrected);
      pressKeyPause(ui);
      return backToIndex(ui);
    }
    state.contest.dupeFlag = false;
    drawTitle(ui);
  }
}
