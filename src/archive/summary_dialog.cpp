/*
 * Asks the operator for what identifies a contest and completes its printed summary sheet.
 * Questions with a restricted answer repeat until it is acceptable, and the results are gathered
 * in one local SummaryAnswers. It is copied to the program state only after the confirmation, the
 * choice of range letter and the extra questions for band 10, and the sheet's screen then works
 * from that copy. A refusal at the confirmation returns this same screen, so the answers are
 * dropped and asked again.
 */
#include "archive/summary_dialog.hpp"

#include "platform/cp437.hpp"
#include "platform/drives.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"
#include "shell/directory_listing.hpp"
#include "shell/main_menu.hpp"
#include "shell/screen_text.hpp"

namespace {

const std::string fortyBlanks(40, ' ');

// Day, month and year become part of the contest's file names, so an answer
// that a file name cannot hold is refused like any wrong answer; an empty one
// takes today's value.
bool fitsFileName(const std::string& answer) { return answer.empty() || isSafeNamePart(answer); }

// The answer at (row, 32), entry from column 34; the day and month answers
// may have two characters at most, since a third would make the contest's
// name longer than the eight characters of a file name.
std::string readNamePart(Ui& ui, int row, std::size_t longest = std::string::npos) {
  for (;;) {
    ui.locate(row, 32);
    std::string answer = ui.readLine("");
    // The default limit, npos, accepts an answer of any length; the year uses it.
    if (fitsFileName(answer) && answer.size() <= longest) return answer;
    ui.locate(row, 32);
    // Covers columns 32 to 77, so a refused answer is wiped before the next attempt.
    ui.printText(std::string(46, ' '));
    ui.beep();
  }
}

// Offers today's value at column 27, since the label starts at column 3 and is 24 characters wide.
// showAnswer later writes the accepted answer over that same place.
std::string twoDigitAnswer(Ui& ui, int row, const std::string& label, const std::string& today) {
  ui.locate(row, 3);
  ui.printText(label);
  ui.printLine(today);
  std::string answer = readNamePart(ui, row, 2);
  if (answer.empty()) answer = today;
  // A single character gains a leading zero, 7 becoming 07, so that a typed day or month takes two
  // places in the file name.
  if (answer.size() == 1) answer = "0" + answer;
  return answer;
}

// Replaces today's value with the accepted answer. The trailing blanks reach into the entry, which
// starts at column 34: for the day, 2 characters and 15 blanks cover columns 27 to 43.
void showAnswer(Ui& ui, int row, const std::string& text, int trailingBlanks) {
  const ScopedColour colour(ui, Role::entry);
  ui.locate(row, 27);
  ui.printText(text);
  ui.printLine(std::string(static_cast<std::size_t>(trailingBlanks), ' '));
}

std::string askDay(Ui& ui, const SystemDate& today) {
  const std::string day = twoDigitAnswer(ui, 5, "Giorno     ( gg )       ", today.day);
  showAnswer(ui, 5, day, 15);
  return day;
}

// Shows the month by name but returns it as a number in text, the form that goes into the file
// name.
std::string askMonth(Ui& ui, const SystemDate& today) {
  const std::string month = twoDigitAnswer(ui, 7, "Mese       ( mm )       ", today.month);
  showAnswer(ui, 7, fitted(italianMonthName(month), 9), 5);
  return month;
}

std::string askYear(Ui& ui, const SystemDate& today) {
  for (;;) {
    ui.locate(9, 3);
    ui.printText("Anno       (aaaa)       ");
    ui.printLine(today.year);
    std::string answer = readNamePart(ui, 9);
    if (answer.empty()) answer = today.year;
    // The range is judged on the number of the whole answer, but the four-character text is what
    // enters the file name, so that text is checked for the name on its own.
    const float year = numberValue(answer);
    const std::string yearText = fitted(answer, 4);
    if (year >= firstContestYear && year <= lastContestYear && fitsFileName(yearText)) {
      showAnswer(ui, 9, yearText, 9);
      return yearText;
    }
    ui.beep();
  }
}

// Two characters: the category's digit and letter.
std::string askCategory(Ui& ui) {
  for (;;) {
    ui.locate(11, 3);
    ui.printLine(cp437("CATEGORIA [ 1 ÷ 9   A ÷ I (1A...2B...3E) ] :"));
    ui.locate(11, 49);
    // Upper-casing before the checks lets 3e pass as 3E.
    const std::string answer = upperCased(ui.readLine(""));
    if (answer.size() != 2) {
      ui.locate(11, 49);
      ui.printLine(std::string(5, ' '));
      ui.beep();
      continue;
    }
    if (answer[0] < '1' || answer[0] > '9' || answer[1] < 'A' || answer[1] > 'I') {
      ui.beep();
      continue;
    }
    return answer;
  }
}

const ScreenText bandTexts[] = {
    {13, 3, coloursInForce, "BANDA DI FREQUENZA :"},
    {14, 5, coloursInForce, "1=50 MHz        2=144 MHz       3=432 MHz       4=1296 MHz"},
    {15, 5, coloursInForce, "5=2304 MHz      6=5,7 GHz       7=10,5 GHz      8=24 GHz"},
    {16, 5, coloursInForce, "9=47 GHz        10=........"},
};

// The band's entry as typed; its number value is 1-10.
std::string askBand(Ui& ui) {
  for (;;) {
    showTexts(ui, bandTexts);
    ui.locate(17, 5);
    std::string entry;
    {
      // The inner block ends the key-bar colour before a refusal shows the band texts again, which
      // are drawn in the colours in force.
      const ScopedColour colour(ui, Role::keyBar);
      entry = ui.readLine("");
    }
    const float band = numberValue(entry);
    if (band >= 1 && band <= 10) return entry;
    ui.beep();
  }
}

// Takes the answer as it is; an empty one leaves a row of underscores on the sheet.
std::string askReceiver(Ui& ui) {
  ui.locate(19, 5);
  ui.printLine("RX :");
  ui.locate(19, 10);
  return ui.readLine("");
}

// "<metres> m."; an empty answer is refused.
std::string askAltitude(Ui& ui) {
  for (;;) {
    ui.locate(20, 5);
    ui.printText("Altezza s.l.m. in metri :");
    const std::string altitude = ui.readLine("");
    if (!altitude.empty()) return altitude + " m.";
    ui.beep();
  }
}

bool confirmed(Ui& ui) {
  ui.locate(22, 10);
  ui.setColour(Role::question);
  ui.printLine("  TUTTO OK [ S / N ]  ?  ");
  return waitKeyAmong(ui, "SN") == "S";
}

// Bands 1 and 2 give V, 3 to 5 give U, 6 to 8 give S, 9 and 10 give E. The tests overlap between
// whole numbers and the last match wins, so their order matters: 2.5 would set V and then U.
void setRangeLetter(SummaryAnswers& answers) {
  const float band = answers.bandNumber;
  if (band < 3) answers.rangeLetter = "V";
  if (band > 2 && band < 6) answers.rangeLetter = "U";
  if (band > 5 && band < 9) answers.rangeLetter = "S";
  if (band > 8) answers.rangeLetter = "E";
}

// Band 10 stands for a frequency outside the list, so the typed one replaces the "10" in
// bandEntry. bandNumber stays 10, which is how the sheet knows that it must print the entry.
void askOtherBand(Ui& ui, SummaryAnswers& answers) {
  ui.setColour(Role::text);
  ui.locate(22, 10);
  ui.printLine(fortyBlanks);
  ui.locate(22, 10);
  answers.bandEntry = ui.readLine("FREQUENZA in MHz :") + " MHz";
  for (;;) {
    ui.locate(23, 10);
    ui.printLine("GAMMA (V-U-S-Ehf) :");
    const Key key = ui.waitKey();
    if (key == "V" || key == "U" || key == "S" || key == "E") {
      answers.rangeLetter = key;
      break;
    }
    ui.beep();
  }
  ui.locate(22, 10);
  ui.printLine(fortyBlanks);
  ui.locate(23, 10);
  ui.printLine(fortyBlanks);
}

// Needs ui.state.driveLetter set beforehand. The attention colour lasts until the return, so it
// applies to the drive line and not to the questions.
SystemDate showDriveAndDate(Ui& ui) {
  ui.drawFrame();
  const SystemDate today = readSystemDate(ui);
  ui.locate(4, 3);
  const ScopedColour colour(ui, Role::attention);
  ui.printText("Drive corrente : ");
  ui.printLine(ui.state.driveLetter);
  return today;
}

// The answers in the order asked, up to the confirmation.
SummaryAnswers askAnswers(Ui& ui, const SystemDate& today) {
  SummaryAnswers answers;
  answers.summaryDay = askDay(ui, today);
  answers.summaryMonth = askMonth(ui, today);
  answers.summaryYear = askYear(ui, today);
  const std::string category = askCategory(ui);
  // askCategory returns exactly two characters, so both positions exist.
  answers.categoryDigit = category[0];
  answers.categoryLetter = category[1];
  answers.bandEntry = askBand(ui);
  answers.bandNumber = numberValue(answers.bandEntry);
  answers.rxText = askReceiver(ui);
  answers.altitudeText = askAltitude(ui);
  return answers;
}

}  // namespace

Next summaryDialog(Ui& ui, int) {
  // The reset comes first because the drive letter stored below belongs to the same state and must
  // outlive it.
  resetProgramState(ui);
  ui.clearScreen();
  ui.drawFrame();
  ui.locate(2, 20);
  ui.printLine("F O G L I O  R I E P I L O G A T I V O");
  const CurrentDrive current = findCurrentDrive();
  ui.state.driveLetter = current.letter;
  leaveListingFiles(current.listings, "summaryDialog");
  // The inner call runs first, so the frame, the date and the drive line are ready before the
  // first question.
  SummaryAnswers answers = askAnswers(ui, showDriveAndDate(ui));
  if (!confirmed(ui)) {
    ui.setColour(Role::plain);
    ui.clearScreen();
    return {Screen::summaryDialog};
  }
  ui.locate(22, 10);
  ui.printLine(fortyBlanks);
  // Has to precede askOtherBand, whose chosen letter replaces the E that band 10 gets here.
  setRangeLetter(answers);
  if (answers.bandNumber == 10) askOtherBand(ui, answers);
  // The sheet's screen prints from them.
  ui.state.summary = answers;
  return {Screen::printSummarySheet};
}
