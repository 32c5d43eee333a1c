/*
 * Fills the operator data and its file name in ui.state, from a stored file or from ten typed
 * fields, then passes control to the review screen. The choice is drawn again until one path
 * succeeds: loading gives up on an empty name, while typing returns only once its data has been
 * written. Both paths make the file name with operatorFileNameOf, so the load question finds a
 * file under the name typed when it was saved.
 */
#include "operator/enter_operator_data.hpp"

#include "operator/operator_store.hpp"
#include "platform/drives.hpp"
#include "platform/text_file.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "shell/directory_listing.hpp"
#include "shell/screen_text.hpp"
#include "shell/text_item_reader.hpp"

namespace {

// The order must match operatorFields and operatorFieldWidths, as one index picks the prompt, the
// value and its width.
const std::array<const char*, 10> entryPrompts = {
    "Nome  e  Cognome    :", "Via e Numero        :", "Cap e Citta'        :",
    "Provincia           :", "Location of Station :", "Provincia           :",
    "Equipment           :", "Final TX            :", "Watts               :",
    "Aerial              :"};

// The choice's lines; the cursor waits after the last one.
const ScreenText choiceTexts[] = {
    {2, 27, Role::text, "IMMISSIONE DATI PERSONALI"},
    {5, 10, Role::text, "DATI PERSONALI :"},
    {7, 10, Role::text, "1) DATI REGISTRATI"},
    {9, 10, Role::text, "2) DATI NUOVI"},
    {12, 19, Role::text, "INSERIRE L'OPZIONE DESIDERATA :"},
};

void drawChoice(Ui& ui) {
  ui.clearScreen();
  ui.drawFrame();
  ui.setColour(Role::text);
  showTexts(ui, choiceTexts);
}

// A name the operator can type back at the load question.
bool isUsableFileName(const std::string& name) {
  // A dot is refused because operatorFileNameOf adds the extension itself.
  return !name.empty() && name.find('.') == std::string::npos && isSafeNamePart(name);
}

// The name question under the list. An empty answer gives an empty text; a
// name that is unusable or names no file beeps and asks again.
std::string readStoredFileName(Ui& ui) {
  const ScopedColour colour(ui, Role::keyBar);
  for (;;) {
    ui.locate(23, 3);
    std::string name = ui.readLine("INSERIRE NOME DEL FILE SENZA ESTENSIONE (ENTER = MENU):");
    if (name.empty()) return name;
    if (isUsableFileName(name) && fileExists(operatorFileNameOf(name))) return name;
    ui.beep();
    ui.locate(23, 3);
    ui.printText(std::string(75, ' '));
  }
}

// Returns false when Enter alone asks for the choice again.
bool loadStoredData(Ui& ui) {
  ui.clearRows(5, 22);
  ui.setColour(Role::text);
  ui.locate(4, 1);
  listOperatorFiles(ui);
  std::string name = readStoredFileName(ui);
  if (name.empty()) {
    ui.beep();
    return false;
  }
  // The name is kept with the data, so that storing changes at the review writes to the file they
  // were loaded from.
  ui.state.operatorFileName = operatorFileNameOf(name);
  ui.state.operatorData = loadOperatorFile(ui.state.operatorFileName);
  ui.clearScreen();
  ui.drawFrame();
  ui.locate(2, 30);
  ui.printLine(" IMMISSIONE DATI PERSONALI");
  ui.locate(4, 3);
  return true;
}

void readField(Ui& ui, int row, std::size_t field) {
  for (;;) {
    ui.locate(row, 5);
    std::string answer = ui.readLine(entryPrompts[field]);
    // Refused before the value is set, so the field keeps its earlier content until an answer
    // without a comma arrives.
    if (isStorableText(answer)) {
      *operatorFields(ui.state.operatorData)[field] = fitted(answer, operatorFieldWidths[field]);
      return;
    }
    ui.beep();
    ui.locate(row, 5);
    ui.printText(std::string(73, ' '));
  }
}

std::string readSaveName(Ui& ui) {
  ui.setColour(Role::saveName);
  ui.locate(21, 5);
  ui.printLine(" NOME DEL FILE PER SALVARE I DATI (8 LETTERE):");
  for (;;) {
    // The label's 46 characters fill columns 5 to 50, so the answer starts at 51; the 27 blanks
    // below clear columns 51 to 77.
    ui.locate(21, 51);
    std::string name = ui.readLine("");
    if (isUsableFileName(name)) return name;
    ui.beep();
    ui.locate(21, 51);
    ui.printText(std::string(27, ' '));
  }
}

// Writes OperatorData to operatorFileName, shows the stored message and
// waits for a key.
void writeOperatorFile(Ui& ui) {
  saveOperatorFile(ui.state.operatorFileName, ui.state.operatorData);
  ui.locate(21, 5);
  ui.printText(std::string(70, ' '));
  ui.locate(22, 5);
  ui.printText(std::string(70, ' '));
  ui.locate(22, 10);
  ui.setColour(Role::text);
  ui.printLine("DATI MEMORIZZATI : PREMI ENTER");
  ui.setColour(Role::plain);
  ui.waitKey();
}

void typeNewData(Ui& ui) {
  for (;;) {
    // An N at the question comes back here and all ten fields are typed again; the rows cleared
    // include the file name's 21 and the question's 22.
    ui.clearRows(5, 22);
    for (std::size_t field = 0; field < 6; ++field)
      readField(ui, 6 + static_cast<int>(field), field);
    ui.locate(14, 5);
    ui.printLine(std::string(22, '-'));
    // Fields 6 to 9 take rows 16 to 19, below the dashes on row 14; fields 0 to 5 took rows 6 to
    // 11.
    for (std::size_t field = 6; field < 10; ++field)
      readField(ui, 10 + static_cast<int>(field), field);
    ui.state.operatorFileName = operatorFileNameOf(readSaveName(ui));
    ui.locate(22, 5);
    ui.setColour(Role::saveQuestion);
    ui.printLine(" TUTTO OK (S/N) ? ");
    ui.setColour(Role::plain);
    if (waitKeyAmong(ui, "SN") == "S") {
      writeOperatorFile(ui);
      return;
    }
  }
}

}  // namespace

bool isStorableText(const std::string& answer) { return answer.find(',') == std::string::npos; }

void listOperatorFiles(Ui& ui) {
  TextItemReader listing(textItems(directoryListing("*.PER")));
  while (!listing.atEnd()) {
    std::string item = listing.next();
    // The length is tested first, as substr throws when its start lies past the end; PER is
    // expected at offset 9, after an eight-character name and one separator.
    if (item.size() < 12 || item.substr(9, 3) != "PER") continue;
    // Tested before an item is printed, so a list that ends exactly on row 22 brings no pause.
    if (ui.console().cursorRow >= 23) {
      ui.locate(23, 50);
      {
        const ScopedColour colour(ui, Role::keyPause);
        ui.printLine(" << Premi un tasto >> ");
      }
      ui.waitKey();
      ui.clearRows(4, 23);
      ui.locate(4, 3);
    }
    ui.locate(ui.console().cursorRow, 3);
    ui.printLine(item);
  }
  deleteFileIfPresent("DIR.DAT");
}

Next enterOperatorData(Ui& ui, int) {
  for (;;) {
    drawChoice(ui);
    if (waitKeyAmong(ui, "12") == "2") {
      typeNewData(ui);
      return {Screen::reviewOperatorData};
    }
    if (loadStoredData(ui)) return {Screen::reviewOperatorData};
  }
}
