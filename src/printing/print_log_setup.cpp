#include "printing/print_log_setup.hpp"

#include <string>

#include "platform/drives.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"
#include "shell/main_menu.hpp"

namespace {

const std::string escape = "\x1b";

// A comma would split the value when the text file it goes into is read back.
bool hasNoComma(const std::string& answer) { return answer.find(',') == std::string::npos; }

void choosePrinterKind(Ui& ui) {
  for (;;) {
    ui.drawFrame();
    ui.locate(5, 5);
    ui.printLine("USO DI STAMPANTE LASER O AD AGHI  (L / A) ?");
    Key key = ui.waitKey();
    if (key == "L") {
      ui.state.printSetup.emphasisOn.clear();
      ui.state.printSetup.emphasisOff.clear();
      return;
    }
    if (key == "A") {
      ui.state.printSetup.emphasisOn = escape + "E";
      ui.state.printSetup.emphasisOff = escape + "F";
      return;
    }
    ui.beep();
    ui.clearScreen();
  }
}

// A line question at a fixed place; a refused answer beeps, blanks the row
// and asks again.
std::string readAnswerAt(Ui& ui, int row, const char* prompt,
                         bool (*acceptable)(const std::string&)) {
  for (;;) {
    ui.locate(row, 3);
    std::string answer = ui.readLine(prompt);
    if (acceptable(answer)) return answer;
    ui.beep();
    ui.locate(row, 3);
    ui.printText(std::string(75, ' '));
  }
}

// A call or locator of fewer than three characters counts as empty.
std::string sheetText(const std::string& answer, std::size_t width) {
  return upperCased(fitted(answer.size() < 3 ? std::string() : answer, width));
}

std::string readContestScope(Ui& ui) {
  for (;;) {
    ui.locate(9, 3);
    ui.printText("Contest    (Int/Naz)    [I/N]  ");
    Key key = ui.readKey();
    ui.printLine(key);
    if (key == "I") return fitted("INTERNAZIONALE", 15);
    if (key == "N") return fitted("NAZIONALE", 15);
    ui.beep();
  }
}

// One of the three date questions: label and default, the answer typed at
// column 39. Empty takes the default; an answer that cannot be part of a
// file name, or fails `inRange`, beeps and asks again.
std::string readDateAnswer(Ui& ui, int row, const char* label, const std::string& todayText,
                           bool (*inRange)(const std::string&)) {
  for (;;) {
    ui.locate(row, 3);
    ui.printText(label);
    ui.printLine(todayText);
    ui.locate(row, 39);
    std::string answer = ui.readLine("");
    if (answer.empty()) answer = todayText;
    if (isSafeNamePart(answer) && inRange(answer)) return answer;
    ui.beep();
    ui.locate(row, 39);
    ui.printText(std::string(39, ' '));
  }
}

bool anyValue(const std::string&) { return true; }

// A day or month of three characters would make the contest's name longer
// than the eight characters a file name can have.
bool fitsTheName(const std::string& answer) { return answer.size() <= 2; }

// The year's four characters end the name, so they must fit one too.
bool yearInRange(const std::string& answer) {
  float year = numberValue(answer);
  return year >= firstContestYear && year <= lastContestYear && isSafeNamePart(fitted(answer, 4));
}

std::string twoCharacters(const std::string& answer) {
  return answer.size() == 1 ? "0" + answer : answer;
}

void showAnswer(Ui& ui, int row, const std::string& text, bool withNewRow) {
  ui.locate(row, 34);
  const ScopedColour colour(ui, Role::printAnswer);
  if (withNewRow) {
    ui.printLine(text);
  } else {
    ui.printText(text);
  }
}

void readStartDate(Ui& ui) {
  LogPrintSetup& setup = ui.state.printSetup;
  const SystemDate today = readSystemDate(ui);
  setup.dayText = twoCharacters(
      readDateAnswer(ui, 10, "Giorno            ( gg )       ", today.day, fitsTheName));
  setup.startDayNumber = static_cast<int>(roundHalfEven(numberValue(setup.dayText)));
  showAnswer(ui, 10, setup.dayText + std::string(20, ' '), false);

  setup.monthText = twoCharacters(
      readDateAnswer(ui, 11, "Mese              ( mm )       ", today.month, fitsTheName));
  setup.monthName = fitted(italianMonthName(setup.monthText), 9);
  showAnswer(ui, 11, setup.monthName, true);

  setup.yearText =
      fitted(readDateAnswer(ui, 12, "Anno              (aaaa)       ", today.year, yearInRange), 4);
  showAnswer(ui, 12, setup.yearText + std::string(5, ' '), true);
}

std::string readBand(Ui& ui) {
  for (;;) {
    ui.locate(13, 3);
    ui.printText("V-U-S(.hf)                     ");
    Key key = ui.readKey();
    ui.printLine(key);
    if (std::optional<std::string> name = bandNameOfLetter(key)) return *name;
    ui.beep();
  }
}

// A wrong key forms the name and shows the band title again before asking
// once more.
std::string readStationKind(Ui& ui) {
  for (;;) {
    ui.state.contestBaseName = formContestBaseName(ui.state.printSetup);
    showBandTitle(ui);
    ui.locate(14, 3);
    ui.printText("Fixed/Portable         [F/P]   ");
    Key key = ui.readKey();
    ui.printLine(key);
    if (key == "F") return "FIXED   ";
    if (key == "P") return "PORTABLE";
    ui.beep();
  }
}

void readOperatorsAndCountries(Ui& ui) {
  LogPrintSetup& setup = ui.state.printSetup;
  ui.locate(16, 3);
  ui.printLine("Altri Operatori :");
  std::string others = readAnswerAt(ui, 17, "       (se NO digitare  / )    ", hasNoComma);
  if (others == "/") {
    setup.otherOperators = "  ###";
    setup.operatorMode = "SINGLE";
  } else {
    setup.otherOperators = others;
    setup.operatorMode = "MULTI ";
  }
  std::string countries =
      readAnswerAt(ui, 19, "Nr. Paesi collegati :", [](const std::string& answer) {
        return answer.size() <= 4 && hasNoComma(answer);
      });
  setup.countries = lastCharacters(countries, 4);
}

void readSheetData(Ui& ui) {
  LogPrintSetup& setup = ui.state.printSetup;
  setup.sheetCall =
      sheetText(readAnswerAt(ui, 6, "Call                           ", hasNoComma), 10);
  setup.sheetLocator =
      sheetText(readAnswerAt(ui, 7, "Locator                        ", anyValue), 6);
  setup.contestScope = readContestScope(ui);
  readStartDate(ui);
  setup.sheetBand = readBand(ui);
  setup.stationKind = readStationKind(ui);
  setup.sheetCategory = readAnswerAt(ui, 15, "Category                       ",
                                     [](const std::string& answer) { return !answer.empty(); });
  readOperatorsAndCountries(ui);
}

bool confirmed(Ui& ui) {
  ui.locate(21, 5);
  {
    const ScopedColour colour(ui, Role::highlight);
    ui.printLine("  TUTTO OK ");
  }
  ui.locate(23, 5);
  ui.printLine("    [S/N]      ? ");
  return waitKeyAmong(ui, "SN") == "S";
}

}  // namespace

void showBandTitle(Ui& ui) {
  ui.locate(2, 45);
  const ScopedColour colour(ui, Role::bandTitle);
  ui.printLine(upperCased(ui.state.printSetup.sheetBand));
}

std::string formContestBaseName(const LogPrintSetup& setup) {
  return contestBaseName(
      {setup.sheetBand.substr(0, 1), setup.dayText, setup.monthText, setup.yearText});
}

Next printLogSetup(Ui& ui, int) {
  choosePrinterKind(ui);
  ui.drawFrame();
  ui.locate(2, 32);
  ui.printLine("STAMPA LOG");
  ui.state.printer = openPrinter();
  ui.state.printTarget = ui.state.printer.get();
  readSheetData(ui);
  if (confirmed(ui)) return {Screen::enterOperatorData};
  resetProgramState(ui);
  return {Screen::start};
}
