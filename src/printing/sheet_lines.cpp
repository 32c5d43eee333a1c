#include "printing/sheet_lines.hpp"

#include "records/number_text.hpp"

namespace {

const std::string doubleLine = "\xCD";
const std::string thinBar = "\xB3";
const std::string doubleBar = "\xBA";

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string rightJustified(float value, std::size_t width) {
  return lastCharacters(numberText(value), width);
}

std::string emphasised(const ProgramState& state, const std::string& text) {
  return state.printSetup.emphasisOn + text + state.printSetup.emphasisOff;
}

void send(ProgramState& state, const std::string& line) { state.printTarget->writeLine(line); }

// Readability and strength, the tone (a blank when it is 0) and the serial.
std::string splitReport(const std::string& report) {
  std::string text = fitted(report, 6);
  if (text[2] == '0') text[2] = ' ';
  return text;
}

// The summary box row: 46 columns under the titles "Locator" ... " Sq.".
std::string emptySummaryRow() {
  return " " + doubleBar + blanks(7) + thinBar + blanks(6) + thinBar + blanks(10) + thinBar +
         blanks(7) + thinBar + blanks(4) + thinBar + blanks(4) + doubleBar;
}

std::string summaryValuesRow(const ProgramState& state, float qsoCount) {
  const SheetPrintState& run = state.sheetPrint;
  return " " + doubleBar + fitted(state.printSetup.sheetLocator, 6) + " " + thinBar + " " +
         rightJustified(qsoCount, 3) + "  " + thinBar + "   " + rightJustified(run.totalScore, 6) +
         " " + thinBar + "  " + rightJustified(run.maxQrb, 4) + " " + thinBar +
         fitted(state.printSetup.countries, 4) + thinBar + rightJustified(run.squareCount, 3) +
         " " + doubleBar;
}

std::string boxEdge(const char* left, const char* right) {
  return blanks(10) + left + repeated(doubleLine, 43) + right;
}

}  // namespace

void printSheetHeader(ProgramState& state) {
  const LogPrintSetup& setup = state.printSetup;
  const OperatorData& data = state.operatorData;
  auto e = [&state](const std::string& text) { return emphasised(state, text); };
  const std::string indent = blanks(8);
  send(state, " ");
  send(state, " ITALY  CONTEST: " + e(setup.contestScope) + "    YEAR: " + e(setup.yearText) +
                  blanks(14) + "MONTH: " + e(setup.monthName));
  // The category's emphasis is switched off at the start of the next line.
  send(state, indent + setup.emphasisOn + setup.sheetBand + blanks(18) + setup.stationKind +
                  setup.emphasisOff + "  STATION" + blanks(13) + " CATEGORY: " + setup.emphasisOn +
                  setup.sheetCategory);
  send(state, setup.emphasisOff + indent + "NAME: " + e(fitted(data.opName, 24)) +
                  "OPERATOR :" + e(setup.operatorMode));
  send(state, indent + "CALL: " + e(setup.sheetCall));
  send(state, indent + "Home address: Via " +
                  e(fitted(data.opStreet, 16) + " " + fitted(data.opCity, 20)) + " = Prov. " +
                  e(fitted(data.opProvince, 2)));
  send(state, indent + "Location of station: " + e(fitted(data.stationLocation, 20)) + "  Prov. " +
                  e(fitted(data.stationProvince, 2)) + " =  Loc. " + e(setup.sheetLocator));
  send(state, indent + "Equipment: " + e(fitted(data.equipment, 11)) +
                  " = Final Tx: " + e(fitted(data.finalTx, 10)) +
                  "= W:" + e(fitted(data.watts, 3)) + " = Aerial: " + e(fitted(data.aerial, 8)));
  send(state, indent + "Call of other Operators: " + e(setup.otherOperators));
}

void printColumnTitles(ProgramState& state) {
  send(state, " \xC9" + repeated(doubleLine, 75) + "\xBB");
  send(state, " " + doubleBar + " D" + thinBar + "  TIME " + thinBar + "    CALL     " + thinBar +
                  " RST Sent" + thinBar + " RST Rec." + thinBar + " LOCATOR " + thinBar +
                  "  MODE  " + thinBar + " NOTE" + thinBar + " QRB " + doubleBar);
  send(state, " \xCC" + repeated(doubleLine, 75) + "\xB9");
}

void printQsoLine(ProgramState& state, const QsoLineValues& values) {
  const std::string time = fitted(values.time, 4);
  send(state, " " + doubleBar + rightJustified(static_cast<float>(values.day), 2) + thinBar + " " +
                  time.substr(0, 2) + "." + time.substr(2, 2) + " " + thinBar + "  " +
                  fitted(values.call, 10) + " " + thinBar + "  " + splitReport(values.rstSent) +
                  " " + thinBar + "  " + splitReport(values.rstReceived) + " " + thinBar + "  " +
                  fitted(values.locator, 6) + " " + thinBar + " " + fitted(values.modeText, 7) +
                  thinBar + fitted(values.note, 5) + thinBar + fitted(values.qrb, 5) + doubleBar);
}

void printBlankRow(ProgramState& state) {
  send(state, " " + doubleBar + blanks(2) + thinBar + blanks(7) + thinBar + blanks(13) + thinBar +
                  blanks(9) + thinBar + blanks(9) + thinBar + blanks(9) + thinBar + blanks(8) +
                  thinBar + blanks(5) + thinBar + blanks(5) + doubleBar);
}

void printSheetFooter(ProgramState& state, bool withSummary, float qsoCount) {
  SheetPrintState& run = state.sheetPrint;
  run.sheetNumber = static_cast<float>(double{run.sheetNumber} + 1);
  send(state, " \xC8" + repeated(doubleLine, 69) + "\xCB" + repeated(doubleLine, 5) + "\xB9");
  send(state, blanks(58) + "Sheet score" + blanks(2) + doubleBar +
                  rightJustified(run.sheetScore, 5) + doubleBar);
  send(
      state,
      emphasised(state, " DICHIARO SUL MIO ONORE CHE QUANTO SOPRA SCRITTO CORRISPONDE A VERITA' ") +
          "\xC8" + repeated(doubleLine, 5) + "\xBC");
  run.sheetScore = 0;
  send(state, boxEdge("\xC9", "\xBB"));
  send(state, blanks(10) + doubleBar + "Locator" + thinBar + "Nr.Qso" + thinBar + " Tot.Score" +
                  thinBar + "Max Qrb" + thinBar + "Cou." + thinBar + " Sq." + doubleBar +
                  blanks(5) + "S I G N A T U R E");
  send(state, boxEdge("\xCC", "\xB9"));
  send(state, "    FILL " + (withSummary ? summaryValuesRow(state, qsoCount) : emptySummaryRow()) +
                  blanks(5) + std::string(17, '.'));
  send(state, boxEdge("\xCC", "\xB9"));
  send(state, "  RESERV." + emptySummaryRow());
  send(state, "   CHECK " + emptySummaryRow() + blanks(12) + "Sheet  " +
                  emphasised(state, rightJustified(run.sheetNumber, 2)));
  send(state, boxEdge("\xC8", "\xBC"));
}
