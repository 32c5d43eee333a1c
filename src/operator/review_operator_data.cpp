/*
 * Takes the operator from the review of the ten values to the start of the print run. The fields
 * are edited directly in ui.state, so changes hold for the run even when they are not stored in
 * the file. After the review, chooseDataDrive settles the drive letter first, then the output,
 * then the go-ahead; the output menu can lead to another screen instead. Esc at the go-ahead
 * resets the program state before going back to the start.
 */
#include "operator/review_operator_data.hpp"

#include <array>
#include <optional>

#include "operator/enter_operator_data.hpp"
#include "operator/operator_store.hpp"
#include "platform/cp437.hpp"
#include "printing/output_menu.hpp"
#include "printing/print_log_setup.hpp"
#include "records/number_text.hpp"
#include "shell/directory_listing.hpp"
#include "shell/main_menu.hpp"

namespace {

const Key escape = "\x1b";

const std::array<const char*, 10> reviewPrompts = {
    "Nome  e  Cognome       ", "Via E Nr.              ", "CAP. e Città           ",
    "Prov.                  ", "Location of station    ", "Prov.                  ",
    "Equipment              ", "Final tx               ", "Watt                   ",
    "Aerial                 "};

// The underscores show the field's width and the value follows them: for field 3, two wide, they
// take columns 28 and 29 and the value starts at 30.
void showCurrentValue(Ui& ui, int row, std::size_t field) {
  ui.setColour(Role::text);
  if (field == 0) {
    ui.locate(row, 25);
  } else {
    ui.locate(row, 3);
    ui.printText(std::string(25, ' '));
  }
  ui.printText(std::string(operatorFieldWidths[field], '_'));
  ui.printLine(*operatorFields(ui.state.operatorData)[field]);
}

// An answer of two or more characters replaces the value; a shorter one keeps
// it. A value holding a comma is refused, as the sheets' files could not read
// it back: typed, or loaded from a hand-edited file and kept with Enter.
void reviewField(Ui& ui, std::size_t field) {
  const int row = 5 + static_cast<int>(field);
  // A reference into ui.state, so the assignment below changes the stored value at once and the
  // next pass shows the current one.
  std::string& value = *operatorFields(ui.state.operatorData)[field];
  for (;;) {
    showCurrentValue(ui, row, field);
    // Row 11 is field 6, the first of the station's equipment; the band is written on row 2 and
    // the cursor is then set back for the prompt.
    if (row == 11) {
      ui.setColour(Role::bandTitle);
      ui.locate(2, 5);
      ui.printLine(ui.state.printSetup.sheetBand);
    }
    ui.setColour(Role::reviewPrompt);
    ui.locate(row, 3);
    std::string answer = ui.readLine(cp437(reviewPrompts[field]));
    const std::string& taken = answer.size() > 1 ? answer : value;
    if (isStorableText(taken)) {
      // Fitting applies to a kept value too, as loaded values arrive without their trailing
      // blanks.
      value = fitted(taken, operatorFieldWidths[field]);
      return;
    }
    ui.beep();
    ui.locate(row, 3);
    ui.setColour(Role::text);
    ui.printText(std::string(75, ' '));
  }
}

Key askKeepChangeOrStore(Ui& ui) {
  ui.locate(18, 5);
  ui.setColour(Role::reviewQuestion);
  ui.printText("   TUTTO OK  (R=SALVA DATI MODIFICATI)   ");
  ui.setColour(Role::text);
  ui.printText("   [S/N]    ?");
  return waitKeyAmong(ui, "SNR");
}

bool isDriveLetter(const std::string& text) {
  return text.size() == 1 && text[0] >= 'A' && text[0] <= 'I';
}

void askDataDrive(Ui& ui) {
  std::string& drive = ui.state.driveLetter;
  for (;;) {
    ui.locate(8, 25);
    ui.printText("Drive corrente : ");
    ui.printLine(drive);
    ui.locate(10, 25);
    ui.printText("Drive   [A-B-C-D-E-F-G-H-I] : ? ");
    drive = upperCased(ui.readKey());
    // The loop ends only on a single letter from A to I, so later steps can rely on driveLetter
    // being one capital.
    if (isDriveLetter(drive)) break;
    ui.beep();
  }
  ui.printText(drive);
  ui.printLine(":");
}

void remindFloppy(Ui& ui) {
  const std::string& drive = ui.state.driveLetter;
  ui.locate(8, 25);
  ui.printText("Drive corrente : ");
  ui.printText(drive);
  ui.printLine(": ");
  ui.locate(10, 25);
  ui.printLine("Inserisci il disco con i QSO           ");
  ui.locate(12, 25);
  ui.printText("nel drive  ");
  ui.printText("<<  ");
  ui.printText(drive);
  ui.printLine("  >> e premi ENTER");
  ui.setColour(Role::floppyReminder);
  ui.waitKey();
}

Next awaitGoAhead(Ui& ui) {
  ui.locate(18, 25);
  ui.setColour(Role::attention);
  ui.printText("Drive corrente : ");
  ui.printLine(ui.state.driveLetter);
  ui.locate(22, 15);
  ui.setColour(Role::highlight);
  ui.printText(" [ P ]");
  ui.setColour(Role::text);
  ui.printLine(" Per proseguire");
  ui.locate(22, 45);
  ui.printLine("( ESC = MENU PRINCIPALE)");
  if (waitKeyAmong(ui, "P" + escape) == "P") {
    // Set to zero here so that a new print run does not carry on the count of an earlier one.
    ui.state.sheetPrint.squareCount = 0;
    return {Screen::printLogSheets};
  }
  resetProgramState(ui);
  return {Screen::start};
}

}  // namespace

Next reviewOperatorData(Ui& ui, int) {
  ui.clearRows(5, 22);
  for (std::size_t field = 0; field < operatorFieldWidths.size(); ++field) reviewField(ui, field);
  Key key = askKeepChangeOrStore(ui);
  // Leaves without writing the file, though the fields changed above stay changed in ui.state.
  if (key == "N") return {Screen::enterOperatorData};
  // Stored without the entry form's message: the drive question follows.
  if (key == "R") saveOperatorFile(ui.state.operatorFileName, ui.state.operatorData);
  return chooseDataDrive(ui);
}

Next chooseDataDrive(Ui& ui) {
  ui.drawFrame();
  ui.locate(2, 32);
  ui.printLine("STAMPA LOG");
  showBandTitle(ui);
  // The drive found now replaces any earlier choice and is what the question shows as current.
  ui.state.driveLetter = findCurrentDrive().letter;
  deleteListingFiles();
  askDataDrive(ui);
  const std::string& drive = ui.state.driveLetter;
  // Only A and B are treated as floppy drives and get the reminder to insert the disk.
  if (drive == "A" || drive == "B") remindFloppy(ui);
  ui.clearRows(4, 14);
  // A screen returned by the output menu ends the dialog here; with none, the go-ahead follows.
  if (std::optional<Next> elsewhere = chooseOutput(ui)) return *elsewhere;
  return awaitGoAhead(ui);
}
