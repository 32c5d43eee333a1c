#include "logging/qso_entry.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "locator/beam_heading.hpp"
#include "locator/locator.hpp"
#include "logging/duplicate_check.hpp"
#include "logging/entry_checks.hpp"
#include "logging/heading_text.hpp"
#include "logging/index_menu.hpp"
#include "logging/station_cells.hpp"
#include "logging/station_memory_screen.hpp"
#include "logging/statistics.hpp"
#include "logging/store_contact.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"
#include "shell/screen_text.hpp"

namespace {

enum class CallOutcome { menu, abandoned, accepted };

// A long entry scrolls up to this column, so a refused one is blanked to it.
constexpr int entryEnd = 79;

// The entry's fixed texts, each shown when its question comes.
const ScreenText startTitle{6, 35, coloursInForce, "INPUT   QSO   "};
const ScreenText numberLabel{8, 23, Role::highlight, "QSO  Nr.      : "};
const ScreenText logFullNotice{12, 21, Role::keyBar,
                               " LOG PIENO: 600 QSO memorizzati, premi M per il menu "};
const ScreenText callQuestion{10, 21, coloursInForce, "Call  ( M = MENU )     "};
const ScreenText timeQuestion{11, 21, coloursInForce, "Ora (xxxx) (C = CALL)"};
const ScreenText rstSentQuestion{13, 21, coloursInForce, "Rst Send      "};
const ScreenText rstReceivedQuestion{14, 21, coloursInForce, "Rst Rec       "};
const ScreenText locatorQuestion{15, 21, coloursInForce, "WW Loc.        "};
const ScreenText confirmQuestion{15, 55, Role::question, "   Ok  [ S/N ]  ?   "};

void blankColumns(Ui& ui, int row, int firstColumn, int lastColumn) {
  ui.locate(row, firstColumn);
  ui.printText(std::string(lastColumn - firstColumn + 1, ' '));
}

// An answer typed in a colour of its own is shown as stored in that colour.
void showStoredValue(Ui& ui, int row, int column, std::string_view value, Role typedIn) {
  const ScopedColour colour(ui, typedIn);
  showStoredAnswer(ui, row, column, value);
}

// The number the next contact gets: the last three digits of nextRstSent.
float nextContactNumber(const ContestState& contest) {
  double sent = contest.nextRstSent;
  return static_cast<float>(sent - 1000 * std::floor(sent / 1000));
}

// The table of worked calls has room for 600 contacts and no more.
bool logIsFull(const ContestState& contest) {
  float number = nextContactNumber(contest);
  return number < 1 || number > workedCallsCapacity;
}

// Whether the mirror drive keeps up, said once at the start of a contact;
// the next contact and "M" blank it with their rows.
void showMirrorStanding(Ui& ui) {
  if (!ui.state.mirror) return;
  constexpr std::size_t allowedBehind = 10;
  const MirrorLog::Standing standing = ui.state.mirror->standing();
  const char* text = standing.failed                   ? "Copia di sicurezza non riuscita"
                     : standing.behind > allowedBehind ? "Copia di sicurezza in ritardo"
                                                       : nullptr;
  if (text == nullptr) return;
  ui.locate(8, 45);
  const ScopedColour colour(ui, Role::logNotice);
  ui.printText(text);
}

void startContact(Ui& ui) {
  ContestState& contest = ui.state.contest;
  ui.clearRows(8, 15);
  contest.dupeFlag = false;
  contest.qso.frequencyHz.reset();
  contest.qso.mode.clear();
  startStationContact(ui);
  showText(ui, startTitle);
  // A full log starts no contact: the number stays the last stored one's.
  const bool full = logIsFull(contest);
  if (!full) contest.qsoNumber += 1;
  ui.locate(8, 3);
  ui.printText(std::string(20, ' '));
  showText(ui, numberLabel);
  {
    const ScopedColour colour(ui, Role::highlight);
    ui.printNumber(contest.qsoNumber);
    ui.locate(4, 30);
    ui.setColour(Role::contestBadge);
    ui.printText(" C O N T E S T " + contest.bandName + " ");
  }
  showMirrorStanding(ui);
  if (full) showText(ui, logFullNotice);
}

// The time, from the clock on Enter; nothing on "C" (a new call). The radio
// cell beside it is shown with each question and after the answer.
std::optional<std::string> askTime(Ui& ui, const std::string& radioCell) {
  for (;;) {
    showText(ui, timeQuestion);
    ui.locate(11, 45);
    ui.printText(utcTimeText(ui));
    showRadioCell(ui, radioCell);
    ui.locate(11, 43);
    std::string entry;
    {
      const ScopedColour colour(ui, Role::entry);
      entry = ui.readLine("", 4);
    }
    if (entry == "C") {
      ui.locate(10, 3);
      ui.printText(Ui::blankLine);
      ui.locate(11, 3);
      ui.printText(Ui::blankLine);
      blankStationRow(ui);
      ui.beep();
      return std::nullopt;
    }
    const bool typed = !entry.empty();
    if (!typed) {
      entry = utcTimeText(ui);
      ui.locate(11, 45);
      const ScopedColour colour(ui, Role::takenTime);
      ui.printText(entry);
    }
    if (auto time = acceptedTimeText(entry)) {
      if (typed) showStoredValue(ui, 11, 45, *time, Role::entry);
      showRadioCell(ui, radioCell);
      return time;
    }
    ui.beep();
    blankColumns(ui, 11, 3, entryEnd);
  }
}

// The call, the duplicate check and the time, up to the report sent.
CallOutcome askCallAndTime(Ui& ui) {
  ContestState& contest = ui.state.contest;
  for (;;) {
    blankColumns(ui, 6, 3, 20);
    blankColumns(ui, 7, 3, 20);
    blankColumns(ui, 10, 21, entryEnd);
    showText(ui, callQuestion);
    contest.qso.call.clear();
    contest.dupeFlag = false;
    ui.locate(10, 43);
    std::string entry =
        upperCased(ui.readLine("", [&ui](std::string_view typed) { showCallsHolding(ui, typed); }));
    blankStationRow(ui);
    if (entry == "M") {
      blankColumns(ui, 8, 3, 72);
      blankColumns(ui, 10, 21, 65);
      blankColumns(ui, 12, 21, 77);
      if (!logIsFull(contest)) contest.qsoNumber -= 1;
      return CallOutcome::menu;
    }
    if (entry.empty() || !isAcceptableCall(entry) || logIsFull(contest)) {
      ui.beep();
      continue;
    }
    contest.qso.call = fitted(entry, 10);
    showStoredAnswer(ui, 10, 45, contest.qso.call);
    contest.qsoNumber = nextContactNumber(contest);
    if (checkDuplicate(ui, contest.qso.call, roundHalfEven(contest.qsoNumber)) ==
        DuplicateAnswer::abandon) {
      contest.qsoNumber -= 1;
      return CallOutcome::abandoned;
    }
    showStationFacts(ui);
    if (std::optional<std::string> time = askTime(ui, readRadioIntoContact(ui))) {
      contest.qso.time = *time;
      return CallOutcome::accepted;
    }
  }
}

// A report question: Enter (0) takes the proposal; a refused value redraws
// the row. The proposal's six digits start at column 36, under the entry.
std::string askReport(Ui& ui, const ScreenText& question, float proposal,
                      std::optional<std::string> (*accepted)(float)) {
  const int row = question.row;
  for (;;) {
    showText(ui, question);
    ui.printNumber(proposal);
    ui.locate(row, 34);
    float value = ui.readNumber("", 6);
    if (value == 0) value = proposal;
    if (auto report = accepted(value)) {
      showStoredValue(ui, row, 36, *report, Role::text);
      return *report;
    }
    ui.beep();
    blankColumns(ui, row, 21, entryEnd);
  }
}

// The other station's locator, padded or cut to six characters.
std::string askLocator(Ui& ui) {
  for (;;) {
    showText(ui, locatorQuestion);
    ui.locate(15, 34);
    std::string entry = ui.readLine("");
    if (!entry.empty()) {
      std::string locator = fitted(entry, 6);
      if (checkLocator(locator) == LocatorCheck::valid) {
        showStoredAnswer(ui, 15, 36, locator);
        return locator;
      }
    }
    ui.beep();
    blankColumns(ui, 15, 21, entryEnd);
  }
}

// Row 12 is empty once the call is accepted (the duplicate question blanks
// it), so the heading and the QRB to be stored can stand there while the
// operator turns the antenna, before the confirmation.
void showHeadingAndQrb(Ui& ui) {
  const ContestState& contest = ui.state.contest;
  const float qrb = contest.dupeFlag ? 0 : qrbFromOwnStation(contest, contest.qso.locator);
  ui.locate(12, 21);
  ui.printText(headingAndQrbLine(beamHeading(contest.ownLocator, contest.qso.locator), qrb));
}

// "S" or "N"; with a rotator set, "R" turns the antenna to the heading
// while the question waits, its cell beside the heading.
bool confirmed(Ui& ui) {
  const ContestState& contest = ui.state.contest;
  showText(ui, confirmQuestion);
  ui.setColour(Role::keyBar);
  std::optional<int> heading = beamHeading(contest.ownLocator, contest.qso.locator);
  for (;;) {
    Key key = waitKeyTurning(ui, heading, 12, 58);
    if (key == "S" || key == "N") return key == "S";
    ui.beep();
  }
}

Next storeCounted(Ui& ui) {
  ContestState& contest = ui.state.contest;
  contest.qrbLast = qrbFromOwnStation(contest, contest.qso.locator);
  addQrbToTotals(contest);
  showQsoData(ui);
  return storeContact(ui);
}

}  // namespace

Next enterQso(Ui& ui, int) {
  ContestState& contest = ui.state.contest;
  for (;;) {
    startContact(ui);
    CallOutcome outcome = askCallAndTime(ui);
    if (outcome == CallOutcome::menu) return indexAt(IndexStage::items);
    if (outcome == CallOutcome::abandoned) continue;
    contest.restoreBlocked = true;
    contest.qso.rstSent = askReport(ui, rstSentQuestion, contest.nextRstSent, acceptedRstSent);
    contest.qso.rstReceived =
        askReport(ui, rstReceivedQuestion, contest.defaultRstReceived, acceptedRstReceived);
    contest.qso.locator = askLocator(ui);
    showHeadingAndQrb(ui);
    showLocatorWarning(ui);
    // The operator may have changed band since the call.
    showRadioCell(ui, readRadioIntoContact(ui));
    if (!confirmed(ui)) {
      contest.qsoNumber -= 1;
      ui.setColour(Role::text);
      continue;
    }
    showQsoData(ui);
    if (contest.dupeFlag) return storeDuplicate(ui);
    return storeCounted(ui);
  }
}
