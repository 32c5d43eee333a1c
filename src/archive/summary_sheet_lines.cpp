/*
 * Builds the summary sheet as a fixed text form, without reading files or printing. Small helpers
 * return pieces of known width, and the final list joins them between two vertical bars, 76
 * columns inside and 78 in all. Text is held as CP437, one byte to a character, so string lengths
 * are column counts; labels with a degree sign go through cp437 for that reason.
 */
#include "archive/summary_sheet_lines.hpp"

#include "platform/cp437.hpp"
#include "records/number_text.hpp"
#include "shell/clock_calendar.hpp"

namespace {

const std::string bar = "\xBA";

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
std::string underscores(int count) { return std::string(static_cast<std::size_t>(count), '_'); }

// Keeps the field's width whatever the length of the text, so the right-hand bar stays in line; an
// empty text gives underscores alone.
std::string underscored(const std::string& text, std::size_t width) {
  return fitted(text, width, '_');
}

// A corner or junction at each end of 76 line characters makes the same 78 columns as a boxed
// line.
std::string edge(const char* left, const char* right) {
  std::string line = left;
  for (int i = 0; i < 76; ++i) line += '\xCD';
  return line + right;
}

// Adds no padding: the inside must already be 76 characters long.
std::string boxed(const std::string& inside) { return bar + inside + bar; }

// Three columns either way, so a tick does not shift the rest of its line.
std::string tickBox(bool chosen) { return chosen ? "_X_" : "___"; }

// Five columns for each of three category characters: " [ c]" when chosen,
// "   c " otherwise.
std::string marks(char first, int chosen) {
  // The result is 15 columns wide. With first '4' and chosen '5', 4 and 6 are plain and 5 is in
  // brackets; a chosen character outside the three marks none of them, so the rows can all be
  // given the same digit or letter.
  std::string text;
  for (char c = first; c < first + 3; ++c) {
    text += c == chosen ? std::string(" [ ") + c + "]" : std::string("   ") + c + " ";
  }
  return text;
}

// The comparison is exact: a whole band number from 1 to 9 ticks one box, while band 10 ticks none
// and is printed by bandTenField.
std::string bandBox(const SummaryAnswers& answers, int band) {
  return tickBox(answers.bandNumber == static_cast<float>(band));
}

// Both forms are 39 columns wide, 10 + 3 + 20 + 6 or 32 + 7. With the one blank before them, the
// category marks start after 40 columns as in the other rows.
std::string operatorsField(const std::string& otherOperators, bool single) {
  if (single) return underscores(10) + "###" + underscores(20) + blanks(6);
  return fitted(otherOperators, 32) + blanks(7);
}

// Takes the place that a band label and its tick box have in the rows above, 11 columns wide
// whether or not band 10 was chosen.
std::string bandTenField(const SummaryAnswers& answers) {
  return answers.bandNumber == 10 ? underscored(answers.bandEntry, 11) : underscores(11);
}

// Label and value must add up to 41 columns, since 4 + 30 + 1 more follow to make 76: the label of
// the score has 12, so its value gets 29.
std::string scoreRow(const std::string& label, const std::string& value, std::size_t width) {
  return boxed(label + underscored(value, width) + blanks(4) + underscores(30) + " ");
}

// A month outside 1-12 falls back on the name the dialog showed for its month.
std::string startMonthName(const ContestTotals& totals, const SummaryAnswers& answers) {
  std::string name = italianMonthName(totals.month);
  // If neither month has a name, the field on the sheet stays blank.
  return name.empty() ? italianMonthName(answers.summaryMonth) : name;
}

}  // namespace

std::vector<std::string> summarySheetLines(const ContestTotals& totals, const LogSummary& summary,
                                           const SummaryAnswers& answers) {
  const std::string box = boxed(blanks(76));
  // Searching from position 0 tests for a leading F; any other kind, an empty one included, is
  // ticked as portable.
  const bool fixed = summary.stationKind.rfind("F", 0) == 0;
  // The ### mark in the other operators' field stands for a single operator, and operatorsField
  // then prints the mark in place of names.
  const bool single = summary.otherOperators.find("###") != std::string::npos;
  // Both hold character codes, '3' and not 3, to match the characters that marks steps through.
  const int digit = answers.categoryDigit;
  const int letter = answers.categoryLetter;
  // The city field carries the postcode in its first six characters and the town after them:
  // "00100 Roma" is split into "00100 " and "Roma".
  const std::string postcode = summary.opCity.substr(0, 6);
  // The length test keeps substr from throwing on a text shorter than six characters; such a text
  // is all postcode.
  const std::string town = summary.opCity.size() > 6 ? summary.opCity.substr(6) : "";

  // The lines stand in printing order. A change to a field's width must be made up in the blanks
  // beside it: the altitude row is 13 + 7 + 7 + 49 = 76, and its 7-column field just holds "1234
  // m.".
  return {
      edge("\xC9", "\xBB"),
      box,
      boxed(blanks(8) + "V - U - SHF  CONTEST" + blanks(8) + "FOGLIO RIASSUNTIVO" + blanks(22)),
      box,
      edge("\xCC", "\xB9"),
      boxed("          ANNO : " + fitted(totals.year, 4) + blanks(10) +
            "   MESE : " + fitted(startMonthName(totals, answers), 10) + blanks(25)),
      box,
      boxed("          NOMINATIVO : " + fitted(totals.ownCall, 12) + blanks(11) +
            "LOCATOR : " + fitted(totals.ownLocator, 10) + blanks(10)),
      box,
      boxed(" " + tickBox(!fixed) + "PORTATILE    " + tickBox(fixed) + "FISSO" + blanks(17) +
            "Sezione               Banda       "),
      box,
      boxed(" " + tickBox(!single) + "MULTIOP.    " + " " + tickBox(single) + "SING.OP." +
            blanks(12) + marks('1', digit) + blanks(9) + "50MHz " + bandBox(answers, 1) +
            blanks(3)),
      box,
      boxed(" Altri Operatori:" + blanks(23) + marks('4', digit) + blanks(8) + " 144MHz" +
            bandBox(answers, 2) + blanks(3)),
      box,
      boxed(blanks(40) + marks('7', digit) + blanks(9) + "432MHz" + bandBox(answers, 3) +
            blanks(3)),
      box,
      boxed(" " + operatorsField(summary.otherOperators, single) + marks('A', letter) + blanks(8) +
            "1296MHz" + bandBox(answers, 4) + blanks(3)),
      box,
      boxed(blanks(40) + marks('D', letter) + blanks(8) + "2304MHz" + bandBox(answers, 5) +
            blanks(3)),
      box,
      boxed("  STAZIONE:" + blanks(29) + marks('G', letter) + blanks(9) + "5,7GHz" +
            bandBox(answers, 6) + blanks(3)),
      box,
      boxed(" RX :" + underscored(answers.rxText, 30) + blanks(28) + "10,5GHz" +
            bandBox(answers, 7) + blanks(3)),
      box,
      boxed(" TX :" + fitted(summary.equipment, 30) + blanks(30) + "24GHz" + bandBox(answers, 8) +
            blanks(3)),
      box,
      boxed(" Potenza :" + fitted(summary.watts, 3) + " W." + blanks(49) + "47GHz" +
            bandBox(answers, 9) + blanks(3)),
      box,
      boxed(" Antenna :" + fitted(summary.aerial, 25) + blanks(27) + bandTenField(answers) +
            blanks(3)),
      box,
      boxed(" Altitudine :" + fitted(answers.altitudeText, 7) + " s.l.m." + blanks(49)),
      box,
      boxed(" QTH della stazione :" +
            underscored(summary.stationLocation + blanks(4) + summary.stationProvince, 52) +
            blanks(3)),
      box,
      scoreRow(" PUNTEGGIO :", totals.qrbTotalText, 29),
      box,
      scoreRow(cp437(" N°QSO :"), totals.qsoCountText, 33),
      box,
      boxed(" DX :" + underscored(totals.bestCallText, 15) + blanks(2) +
            "KM :" + underscored(totals.qrbBestText, 15) + blanks(4) + underscores(30) + " "),
      box,
      scoreRow(cp437(" N°W.W. Sqr :"), summary.squareCount, 28),
      box,
      scoreRow(cp437(" N° Paesi   :"), summary.countries, 28),
      box,
      edge("\xCC", "\xB9"),
      boxed("     Nome           Cognome                      Nominativo                 "),
      box,
      boxed(" ____" + underscored(summary.opName, 28) + underscores(17) +
            underscored(summary.sheetCall, 20) + "_____ "),
      box,
      boxed(" Via" + blanks(41) + "Cap" + blanks(27) + " "),
      box,
      boxed(" " + underscored(summary.opStreet, 30) + underscores(14) + underscored(postcode, 30) +
            " "),
      box,
      boxed(" Citta'" + blanks(38) + "Provincia" + blanks(21) + " "),
      box,
      boxed(" " + underscored(town, 38) + underscores(6) + underscored(summary.opProvince, 30) +
            " "),
      box,
      boxed(blanks(2) + "Dichiaro di aver operato rispettando le regole e lo spirito del contest " +
            blanks(2)),
      box,
      boxed(" Firma _______________________________         Data_____________________" + blanks(4)),
      box,
      edge("\xC8", "\xBC"),
  };
}
