/*
 * Builds the text of a log sheet from CP437 frame characters: header, column titles, contact rows,
 * blank rows and footer. The functions return lines and change neither the set-up nor the run
 * state, so the caller chooses their order and must have the sheet number and sheet score up to
 * date before it asks for the footer. Column widths are held only by the blank counts and fitted
 * lengths inside each row, so title, contact and blank rows have to be changed together.
 */
#include "printing/sheet_lines.hpp"

#include "records/number_text.hpp"

namespace {

// Each of these is a single CP437 byte, so the length of a string built from them equals the
// columns it takes on paper.
const std::string doubleLine = "\xCD";
const std::string thinBar = "\xB3";
const std::string doubleBar = "\xBA";

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Keeps the end of the number's text, so figures in a column line up on their last digit.
std::string rightJustified(float value, std::size_t width) {
  return lastCharacters(numberText(value), width);
}

// The switching codes count as characters but take no column, so text must be fitted to its width
// before it comes here, not after.
std::string emphasised(const LogPrintSetup& setup, const std::string& text) {
  return setup.emphasisOn + text + setup.emphasisOff;
}

// Readability and strength, the tone (a blank when it is 0) and the serial.
std::string splitReport(const std::string& report) {
  // Fitting first makes sure that position 2, the tone, exists. "590001" becomes "59 001", while
  // "599001" stays as it is.
  std::string text = fitted(report, 6);
  if (text[2] == '0') text[2] = ' ';
  return text;
}

// The summary box row: 46 columns under the titles "Locator" ... " Sq.".
std::string emptySummaryRow() {
  // The cells of 7, 6, 10, 7, 4 and 4 columns must keep the widths of summaryValuesRow and of the
  // box's title line, because the footer puts either row in the same frame.
  return " " + doubleBar + blanks(7) + thinBar + blanks(6) + thinBar + blanks(10) + thinBar +
         blanks(7) + thinBar + blanks(4) + thinBar + blanks(4) + doubleBar;
}

std::string summaryValuesRow(const LogPrintSetup& setup, const SheetPrintState& run,
                             float qsoCount) {
  // Each cell adds up to the width of its empty counterpart: the locator is 6 + 1 = 7, the contact
  // count 1 + 3 + 2 = 6 and the total score 3 + 6 + 1 = 10. The score, best QRB and square count
  // are the run's values at the moment of the call, so all records must have been counted by then.
  return " " + doubleBar + fitted(setup.sheetLocator, 6) + " " + thinBar + " " +
         rightJustified(qsoCount, 3) + "  " + thinBar + "   " + rightJustified(run.totalScore, 6) +
         " " + thinBar + "  " + rightJustified(run.maxQrb, 4) + " " + thinBar +
         fitted(setup.countries, 4) + thinBar + rightJustified(run.squareCount, 3) + " " +
         doubleBar;
}

std::string boxEdge(const char* left, const char* right) {
  // 43 is the six cells (38 columns) plus the five thin bars between them. The ten blanks match
  // the nine-character row label and the leading blank of a summary row.
  return blanks(10) + left + repeated(doubleLine, 43) + right;
}

}  // namespace

// Operator data is fitted to fixed widths so that the labels after it keep their columns; set-up
// texts go in at their own length and shift what follows. The third and fourth lines share one
// emphasis, so nothing may be printed between them.
PrintedLines sheetHeaderLines(const LogPrintSetup& setup, const OperatorData& data) {
  auto e = [&setup](const std::string& text) { return emphasised(setup, text); };
  const std::string indent = blanks(8);
  return {
      " ",
      " ITALY  CONTEST: " + e(setup.contestScope) + "    YEAR: " + e(setup.yearText) + blanks(14) +
          "MONTH: " + e(setup.monthName),
      // The category's emphasis is switched off at the start of the next line.
      indent + setup.emphasisOn + setup.sheetBand + blanks(18) + setup.stationKind +
          setup.emphasisOff + "  STATION" + blanks(13) + " CATEGORY: " + setup.emphasisOn +
          setup.sheetCategory,
      setup.emphasisOff + indent + "NAME: " + e(fitted(data.opName, 24)) +
          "OPERATOR :" + e(setup.operatorMode),
      indent + "CALL: " + e(setup.sheetCall),
      indent + "Home address: Via " + e(fitted(data.opStreet, 16) + " " + fitted(data.opCity, 20)) +
          " = Prov. " + e(fitted(data.opProvince, 2)),
      indent + "Location of station: " + e(fitted(data.stationLocation, 20)) + "  Prov. " +
          e(fitted(data.stationProvince, 2)) + " =  Loc. " + e(setup.sheetLocator),
      indent + "Equipment: " + e(fitted(data.equipment, 11)) +
          " = Final Tx: " + e(fitted(data.finalTx, 10)) + "= W:" + e(fitted(data.watts, 3)) +
          " = Aerial: " + e(fitted(data.aerial, 8)),
      indent + "Call of other Operators: " + e(setup.otherOperators),
  };
}

PrintedLines columnTitleLines() {
  // The frame is 75 columns wide inside: nine cells totalling 67 and eight thin bars. The contact
  // rows and blank rows add up to the same figure.
  return {
      " \xC9" + repeated(doubleLine, 75) + "\xBB",
      " " + doubleBar + " D" + thinBar + "  TIME " + thinBar + "    CALL     " + thinBar +
          " RST Sent" + thinBar + " RST Rec." + thinBar + " LOCATOR " + thinBar + "  MODE  " +
          thinBar + " NOTE" + thinBar + " QRB " + doubleBar,
      " \xCC" + repeated(doubleLine, 75) + "\xB9",
  };
}

std::string qsoLine(int day, const QsoRecord& contact, const std::string& modeText,
                    const std::string& note) {
  // Filled to four characters, the time can be split without substr running past its end: "0945"
  // prints as "09.45".
  const std::string time = fitted(contact.time, 4);
  return " " + doubleBar + rightJustified(static_cast<float>(day), 2) + thinBar + " " +
         time.substr(0, 2) + "." + time.substr(2, 2) + " " + thinBar + "  " +
         fitted(contact.call, 10) + " " + thinBar + "  " + splitReport(contact.rstSent) + " " +
         thinBar + "  " + splitReport(contact.rstReceived) + " " + thinBar + "  " +
         fitted(contact.locator, 6) + " " + thinBar + " " + fitted(modeText, 7) + thinBar +
         fitted(note, 5) + thinBar + fitted(contact.qrb, 5) + doubleBar;
}

std::string blankRowLine() {
  // The blank counts are the cell widths of qsoLine, its inner blanks included; the time cell, for
  // example, is 1 + 2 + 1 + 2 + 1 = 7.
  return " " + doubleBar + blanks(2) + thinBar + blanks(7) + thinBar + blanks(13) + thinBar +
         blanks(9) + thinBar + blanks(9) + thinBar + blanks(9) + thinBar + blanks(8) + thinBar +
         blanks(5) + thinBar + blanks(5) + doubleBar;
}

PrintedLines sheetFooterLines(const LogPrintSetup& setup, const SheetPrintState& run,
                              bool withSummary, float qsoCount) {
  // The first three lines close the table and hang the score box under its QRB column: 69 + 1 + 5
  // gives the 75 columns of the frame, and the 71 columns of the declaration put the box's lower
  // corner beneath its left bar. `qsoCount` is read only with the summary; the sheet score and
  // sheet number are printed either way.
  return {
      " \xC8" + repeated(doubleLine, 69) + "\xCB" + repeated(doubleLine, 5) + "\xB9",
      blanks(58) + "Sheet score" + blanks(2) + doubleBar + rightJustified(run.sheetScore, 5) +
          doubleBar,
      emphasised(setup, " DICHIARO SUL MIO ONORE CHE QUANTO SOPRA SCRITTO CORRISPONDE A VERITA' ") +
          "\xC8" + repeated(doubleLine, 5) + "\xBC",
      boxEdge("\xC9", "\xBB"),
      blanks(10) + doubleBar + "Locator" + thinBar + "Nr.Qso" + thinBar + " Tot.Score" + thinBar +
          "Max Qrb" + thinBar + "Cou." + thinBar + " Sq." + doubleBar + blanks(5) +
          "S I G N A T U R E",
      boxEdge("\xCC", "\xB9"),
      "    FILL " + (withSummary ? summaryValuesRow(setup, run, qsoCount) : emptySummaryRow()) +
          blanks(5) + std::string(17, '.'),
      boxEdge("\xCC", "\xB9"),
      "  RESERV." + emptySummaryRow(),
      "   CHECK " + emptySummaryRow() + blanks(12) + "Sheet  " +
          emphasised(setup, rightJustified(run.sheetNumber, 2)),
      boxEdge("\xC8", "\xBC"),
  };
}
