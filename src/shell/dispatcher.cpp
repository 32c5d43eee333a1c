#include "shell/dispatcher.hpp"

#include <new>

#include "platform/fatal_stop.hpp"

namespace {

const char* screenName(Screen screen) {
  switch (screen) {
    case Screen::exitProgram:
      return "uscita";
    case Screen::start:
      return "prefazione";
    case Screen::mainMenu:
      return "menu principale";
    case Screen::setUpContest:
      return "impostazione contest";
    case Screen::index:
      return "indice";
    case Screen::qsoEntry:
      return "input QSO";
    case Screen::correctionsMenu:
      return "correzioni";
    case Screen::qrbQuery:
      return "calcolo QRB";
    case Screen::qthConversion:
      return "conversione QTH";
    case Screen::correctQso:
      return "correzione QSO";
    case Screen::restoreData:
      return "restore dati";
    case Screen::endOfWork:
      return "fine lavoro";
    case Screen::printLogSetup:
      return "stampa log";
    case Screen::enterOperatorData:
      return "dati personali";
    case Screen::reviewOperatorData:
      return "revisione dati personali";
    case Screen::printLogSheets:
      return "stampa dei fogli di log";
    case Screen::askAnotherCopy:
      return "altra copia";
    case Screen::storedContestList:
      return "elenco contest";
    case Screen::summaryDialog:
      return "foglio riepilogativo";
    case Screen::printSummarySheet:
      return "stampa del foglio riepilogativo";
  }
  return "programma";
}

}  // namespace

int runScreens(Ui& ui, ScreenLookup lookup, Next first) {
  Next next = first;
  try {
    while (next.screen != Screen::exitProgram) next = lookup(next.screen)(ui, next.stage);
  } catch (const FatalStop& stop) {
    showFatalStop(ui, stop.text, stop.place);
    return 1;
  } catch (const std::bad_alloc&) {
    showFatalStop(ui, "Memoria esaurita", screenName(next.screen));
    return 1;
  }
  return 0;
}

void showFatalStop(Ui& ui, const std::string& text, const std::string& place) {
  ui.setColour(Role::plain);
  ui.printLine();
  ui.printLine(text + " in " + place);
  ui.printLine("Premere un tasto per tornare al sistema");
  ui.readKey();
}
