/*
 * Leads the operator through the answers a new contest needs, then opens its log. Each ask
 * function repeats its question until the answer passes, and puts it into the shared state or
 * hands it back. Band, date and drive make up the log's file name, so they are settled before the
 * log is opened. The counters and the own position are set before that too, and a log that cannot
 * be opened sends the operator back to the main menu.
 */
#include "logging/set_up_contest.hpp"

#include <cctype>
#include <string>

#include "contest/contest_log.hpp"
#include "locator/locator.hpp"
#include "logging/entry_checks.hpp"
#include "logging/index_menu.hpp"
#include "logging/set_up_answers.hpp"
#include "logging/station_memory_screen.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"
#include "shell/directory_listing.hpp"
#include "shell/screen_text.hpp"

namespace {

// The set-up's fixed texts, each shown when its question comes.
const ScreenText titleText{2, 32, coloursInForce, "TRAFILOG"};
const ScreenText dataHeadingText{5, 4, Role::dataHeading, "IMMETTI I TUOI DATI"};
const ScreenText dateHeadingText{11, 10, Role::dateHeading, "     DATA INIZIO CONTEST :     "};
const ScreenText dayQuestion{13, 3, coloursInForce, "GIORNO  (gg)  :  "};
const ScreenText monthQuestion{14, 3, coloursInForce, "MESE    (mm)  :  "};
const ScreenText yearQuestion{15, 3, coloursInForce, "ANNO   (aaaa) :  "};
const ScreenText bandQuestion{17, 3, Role::text, "GAMMA [Vhf-Uhf-Shf]"};
const ScreenText currentDriveLabel{19, 3, coloursInForce, "Drive corrente : "};
const ScreenText driveQuestion{21, 3, coloursInForce, "Drive   [A-B-C-D-E-F-G-H-I] : ? "};
// One row within the frame (75 columns from column 3).
const ScreenText logHeldElsewhereText{
    23, 3, Role::logNotice,
    "Log aperto in un'altra copia; una seconda banda SHF va in altra directory  "};

void blankRow(Ui& ui, int row) {
  ui.locate(row, 3);
  ui.printText(std::string(77, ' '));
}

std::string askUpperCased(Ui& ui, int row, const char* prompt) {
  ui.locate(row, 3);
  return setUpEntry(ui.readLine(prompt));
}

void askOwnCall(Ui& ui) {
  for (;;) {
    std::string entry = askUpperCased(ui, 7, "NOMINATIVO      : ");
    if (isAcceptableOwnCall(entry)) {
      // Kept at six characters: a shorter call is padded and a longer one cut, so the stored call
      // is shown back in place of the typed one.
      ui.state.contest.ownCall = fitted(entry, 6);
      showStoredAnswer(ui, 7, 23, ui.state.contest.ownCall);
      return;
    }
    ui.beep();
    blankRow(ui, 7);
  }
}

void askOwnLocator(Ui& ui) {
  ContestState& contest = ui.state.contest;
  for (;;) {
    std::string entry = askUpperCased(ui, 9, "WW-LOC.         : ");
    // Stored before the check, so a refused entry stands in the state until the next one replaces
    // it; the loop ends only with an accepted one. It is kept unpadded here.
    contest.ownLocator = entry;
    if (isAcceptableOwnLocator(entry)) return;
    ui.beep();
    blankRow(ui, 9);
  }
}

// One date line: the question with today's value, the entry over it in light
// red; Enter takes today's value.
std::string askDatePart(Ui& ui, const ScreenText& question, const std::string& today) {
  blankRow(ui, question.row);
  showText(ui, question);
  ui.printText(today);
  // The question's 17 characters from column 3 put today's value at column 20, two columns after
  // this point.
  ui.locate(question.row, 18);
  const ScopedColour colour(ui, Role::entry);
  std::string entry = ui.readLine("", static_cast<int>(today.size()));
  return entry.empty() ? today : entry;
}

// The answers become part of the file name as typed, so only digits pass.
void askStartDate(Ui& ui, const SystemDate& today, std::string& day, std::string& month,
                  std::string& year) {
  // The first line to ask again. A refused day repeats all three lines, a refused month keeps the
  // day, a refused year repeats only itself. With 31, 13 and a good year, the day stays and the
  // month and year are asked again.
  enum { fromDay, fromMonth, fromYear } from = fromDay;
  for (;;) {
    if (from == fromDay) day = askDatePart(ui, dayQuestion, today.day);
    if (from != fromYear) month = askDatePart(ui, monthQuestion, today.month);
    year = askDatePart(ui, yearQuestion, today.year);
    if (!isAcceptableStartDay(day)) {
      from = fromDay;
    } else if (!isAcceptableStartMonth(month)) {
      from = fromMonth;
    } else if (!isAcceptableStartYear(year)) {
      from = fromYear;
    } else {
      return;
    }
    ui.beep();
  }
}

void askBand(Ui& ui) {
  ContestState& contest = ui.state.contest;
  for (;;) {
    showText(ui, bandQuestion);
    Key key = ui.waitKey();
    if (std::optional<std::string> name = bandNameOfLetter(key)) {
      contest.bandName = *name;
      break;
    }
    ui.beep();
  }
  ui.locate(17, 22);
  ui.setColour(Role::bandChoice);
  ui.printText("  " + contest.bandName + "  ");
}

void askDrive(Ui& ui) {
  for (;;) {
    showText(ui, driveQuestion);
    Key key = ui.waitKey();
    // The size is tested first, so key[0] is read only from a one-character key.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'I') {
      ui.state.driveLetter = key;
      return;
    }
    ui.beep();
  }
}

// Shows the day as typed: a "5" gets its leading zero only later, for the file name.
void showStartDate(Ui& ui, const std::string& day, const std::string& month,
                   const std::string& year) {
  ui.locate(11, 40);
  ui.setColour(Role::keyBar);
  ui.printText("     " + day + " - " + italianMonthName(month) + " - " + year + "     ");
}

void setCounters(ContestState& contest) {
  // The last three digits are the next contact's number: 590001 gives 1. qsoNumber starts at 0
  // because QSO entry adds one before the first call is asked.
  contest.nextRstSent = 590001;
  contest.defaultRstReceived = 590000;
  contest.qsoNumber = 0;
  contest.dupeCount = 0;
  contest.qrbTotal = contest.qrbAverage = contest.qrbMax = contest.qrbLast = 0;
  contest.maxQso = QsoRecord{};
  // Lets "Restore Dati" run again for the new contest.
  contest.restoreBlocked = false;
  contest.dupeFlag = false;
}

// Another copy of the program is logging into the same file: nothing is
// written, and the operator is back at the main menu after a key.
Next refuseHeldLog(Ui& ui) {
  showText(ui, logHeldElsewhereText);
  ui.beep();
  ui.waitKey();
  return {Screen::mainMenu};
}

}  // namespace

Next setUpContest(Ui& ui, int) {
  ProgramState& state = ui.state;
  ContestState& contest = state.contest;
  ui.drawFrame();
  showText(ui, titleText);
  askTimeZone(ui);
  ui.clearRows(6, 23);
  // Holds the current drive only until it has been shown; askDrive then overwrites it with the
  // chosen letter.
  state.driveLetter = findCurrentDrive().letter;
  deleteListingFiles();

  showText(ui, dataHeadingText);
  askOwnCall(ui);
  askOwnLocator(ui);

  // Read once, so the three date lines propose parts of the same day.
  const SystemDate today = readSystemDate(ui);
  showText(ui, dateHeadingText);
  std::string day, month, year;
  askStartDate(ui, today, day, month, year);
  showStartDate(ui, day, month, year);

  askBand(ui);
  showText(ui, currentDriveLabel);
  ui.printText(state.driveLetter);
  ui.setColour(Role::text);
  askDrive(ui);

  // Day and month take two digits in the file name, so "5" becomes "05"; the year has already
  // passed as four digits.
  contest.startDay = day.size() == 1 ? "0" + day : day;
  contest.startMonth = month.size() == 1 ? "0" + month : month;
  contest.startYear = year;
  // Only the band's first letter goes into the name, so two bands that share it, on the same date
  // and drive, get the same log name.
  contest.contestFileName = onDrive(
      state.driveLetter,
      contestBaseName({contest.bandName.substr(0, 1), contest.startDay, contest.startMonth, year}));
  setCounters(contest);

  // The own locator may be short or empty, so it is padded to six characters before the position
  // is worked out. The QSO in hand starts with this same text as its locator.
  const std::string ownLocatorField = fitted(contest.ownLocator, 6);
  Position own = locatorToPosition(ownLocatorField, degToRadValue());
  contest.qso.locator = ownLocatorField;
  contest.ownLongitude = own.longitude;
  contest.ownLatitude = own.latitude;
  // A refusal leaves the new answers and the reset counters in the state, but the station memory
  // is not started.
  if (!openContestLog(state)) return refuseHeldLog(ui);
  startStationMemory(state, true);
  return indexAt(IndexStage::header);
}
