/*
 * Lays out the printed summary sheet as a list of finished rows, reading only the program state
 * passed in. Small helpers each build a piece of known width: a tick box, a group of category
 * marks, a field padded with blanks or underscores. The main function joins these with literal
 * labels and spacing into rows of 76 columns, inside a frame one column thick on each side.
 * Nothing measures a finished row, so a change to one piece has to be balanced within the same
 * row.
 */
#include "archive/summary_sheet_lines.hpp"

#include "platform/cp437.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"

namespace {

const std::string bar = "\xBA";

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
std::string underscores(int count) { return std::string(static_cast<std::size_t>(count), '_'); }

// The unused part of the field shows as underscores, so an empty value prints as a plain rule of
// the full width.
std::string underscored(const std::string& text, std::size_t width) {
  return fitted(text, width, '_');
}

// The 76 fill characters and the two ends make the 78 columns of a boxed row, which keeps the
// corners in line with the sides.
std::string edge(const char* left, const char* right) {
  std::string line = left;
  for (int i = 0; i < 76; ++i) line += '\xCD';
  return line + right;
}

// Adds only the side bars: the caller must pass exactly 76 columns, or the right side of the frame
// moves.
std::string boxed(const std::string& inside) { return bar + inside + bar; }

// Both forms take three columns, so a tick never shifts what follows it.
std::string tickBox(bool chosen) { return chosen ? "_X_" : "___"; }

// Five columns for each of three category characters: " [ c]" when chosen,
// "   c " otherwise.
std::string marks(char first, int chosen) {
  // Starting at '4' with '5' chosen gives "   4  [ 5]   6 ", 15 columns in all. The choice is a
  // character code, not a number from 1 to 9; a code outside the three leaves the group unmarked.
  std::string text;
  for (char c = first; c < first + 3; ++c) {
    text += c == chosen ? std::string(" [ ") + c + "]" : std::string("   ") + c + " ";
  }
  return text;
}

// The band number is a float compared exactly: 2 ticks the 144MHz box, 2.5 would tick none.
std::string bandBox(const ProgramState& state, int band) {
  return tickBox(state.summary.bandNumber == static_cast<float>(band));
}

// Both forms fill 39 columns, 10+3+20+6 or 32+7, so after the row's leading blank the category
// marks start at the same column as in the other rows.
std::string operatorsField(const std::string& otherOperators, bool single) {
  if (single) return underscores(10) + "###" + underscores(20) + blanks(6);
  return fitted(otherOperators, 32) + blanks(7);
}

// Band 10 has no printed label of its own, so the text entered for it appears here; for another
// band the 11 columns stay a rule.
std::string bandTenField(const SummaryAnswers& answers) {
  return answers.bandNumber == 10 ? underscored(answers.bandEntry, 11) : underscores(11);
}

// Label and width must add up to 41, because 4+30+1 columns follow: " PUNTEGGIO :" has 12 and
// takes 29. A label with a degree sign goes through cp437 first, so that the sign counts as one
// byte.
std::string scoreRow(const std::string& label, const std::string& value, std::size_t width) {
  return boxed(label + underscored(value, width) + blanks(4) + underscores(30) + " ");
}

// A month outside 1-12 falls back on the name the dialog showed for its month.
std::string startMonthName(const ProgramState& state) {
  std::string name = italianMonthName(state.contest.startMonth);
  return name.empty() ? italianMonthName(state.summary.summaryMonth) : name;
}

}  // namespace

std::vector<std::string> summarySheetLines(const ProgramState& state) {
  const SummaryAnswers& answers = state.summary;
  const LogPrintSetup& setup = state.printSetup;
  const OperatorData& data = state.operatorData;
  const ContestState& contest = state.contest;
  const std::string box = boxed(blanks(76));
  // Only the start of the text counts: anything without a leading capital F, an empty text
  // included, ticks PORTATILE.
  const bool fixed = setup.stationKind.rfind("F", 0) == 0;
  // The ### mark anywhere in the text means a single operator; an empty text ticks MULTIOP.
  const bool single = setup.otherOperators.find("###") != std::string::npos;
  const int digit = answers.categoryDigit;
  const int letter = answers.categoryLetter;
  // The city text holds the postcode in its first six characters: "12345 Roma" splits into "12345
  // " and "Roma".
  const std::string postcode = data.opCity.substr(0, 6);
  // substr(6) throws on a text shorter than six characters, hence the size test; the town is then
  // empty.
  const std::string town = data.opCity.size() > 6 ? data.opCity.substr(6) : "";

  // The order here is the print order. The 50MHz row shows the sum each text row must reach:
  // 1+3+12+1+3+8+12+15+9+6+3+3 = 76. A longer label has to take as many blanks away.
  return {
      edge("\xC9", "\xBB"),
      box,
      boxed(blanks(8) + "V - U - SHF  CONTEST" + blanks(8) + "FOGLIO RIASSUNTIVO" + blanks(22)),
      box,
      edge("\xCC", "\xB9"),
      boxed("          ANNO : " + fitted(contest.startYear, 4) + blanks(10) +
            "   MESE : " + fitted(startMonthName(state), 10) + blanks(25)),
      box,
      boxed("          NOMINATIVO : " + fitted(contest.ownCall, 12) + blanks(11) +
            "LOCATOR : " + fitted(contest.ownLocator, 10) + blanks(10)),
      box,
      boxed(" " + tickBox(!fixed) + "PORTATILE    " + tickBox(fixed) + "FISSO" + blanks(17) +
            "Sezione               Banda       "),
      box,
      boxed(" " + tickBox(!single) + "MULTIOP.    " + " " + tickBox(single) + "SING.OP." +
            blanks(12) + marks('1', digit) + blanks(9) + "50MHz " + bandBox(state, 1) + blanks(3)),
      box,
      boxed(" Altri Operatori:" + blanks(23) + marks('4', digit) + blanks(8) + " 144MHz" +
            bandBox(state, 2) + blanks(3)),
      box,
      boxed(blanks(40) + marks('7', digit) + blanks(9) + "432MHz" + bandBox(state, 3) + blanks(3)),
      box,
      boxed(" " + operatorsField(setup.otherOperators, single) + marks('A', letter) + blanks(8) +
            "1296MHz" + bandBox(state, 4) + blanks(3)),
      box,
      boxed(blanks(40) + marks('D', letter) + blanks(8) + "2304MHz" + bandBox(state, 5) +
            blanks(3)),
      box,
      boxed("  STAZIONE:" + blanks(29) + marks('G', letter) + blanks(9) + "5,7GHz" +
            bandBox(state, 6) + blanks(3)),
      box,
      boxed(" RX :" + underscored(answers.rxText, 30) + blanks(28) + "10,5GHz" + bandBox(state, 7) +
            blanks(3)),
      box,
      boxed(" TX :" + fitted(data.equipment, 30) + blanks(30) + "24GHz" + bandBox(state, 8) +
            blanks(3)),
      box,
      boxed(" Potenza :" + fitted(data.watts, 3) + " W." + blanks(49) + "47GHz" +
            bandBox(state, 9) + blanks(3)),
      box,
      boxed(" Antenna :" + fitted(data.aerial, 25) + blanks(27) + bandTenField(answers) +
            blanks(3)),
      box,
      boxed(" Altitudine :" + fitted(answers.altitudeText, 7) + " s.l.m." + blanks(49)),
      box,
      boxed(" QTH della stazione :" +
            underscored(data.stationLocation + blanks(4) + data.stationProvince, 52) + blanks(3)),
      box,
      scoreRow(" PUNTEGGIO :", state.da1.qrbTotalText, 29),
      box,
      scoreRow(cp437(" N°QSO :"), state.da1.qsoCountText, 33),
      box,
      boxed(" DX :" + underscored(state.da1.bestCallText, 15) + blanks(2) +
            "KM :" + underscored(state.da1.qrbBestText, 15) + blanks(4) + underscores(30) + " "),
      box,
      scoreRow(cp437(" N°W.W. Sqr :"), answers.squareCountText, 28),
      box,
      scoreRow(cp437(" N° Paesi   :"), setup.countries, 28),
      box,
      edge("\xCC", "\xB9"),
      boxed("     Nome           Cognome                      Nominativo                 "),
      box,
      boxed(" ____" + underscored(data.opName, 28) + underscores(17) +
            underscored(setup.sheetCall, 20) + "_____ "),
      box,
      boxed(" Via" + blanks(41) + "Cap" + blanks(27) + " "),
      box,
      boxed(" " + underscored(data.opStreet, 30) + underscores(14) + underscored(postcode, 30) +
            " "),
      box,
      boxed(" Citta'" + blanks(38) + "Provincia" + blanks(21) + " "),
      box,
      boxed(" " + underscored(town, 38) + underscores(6) + underscored(data.opProvince, 30) + " "),
      box,
      boxed(blanks(2) + "Dichiaro di aver operato rispettando le regole e lo spirito del contest " +
            blanks(2)),
      box,
      boxed(" Firma _______________________________         Data_____________________" + blanks(4)),
      box,
      edge("\xC8", "\xBC"),
  };
}
