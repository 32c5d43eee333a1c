/*
 * Maps a Screen value to the function that runs it and to its Italian name. The rows form a
 * constant array indexed by the enum's own number, so a lookup needs no search, and a compile-time
 * check keeps the two orders equal. The row for exitProgram has no function, so a caller must
 * recognise that value before calling through the entry.
 */
#include "app/screen_table.hpp"

#include <array>
#include <cstddef>

#include "archive/stored_contest_list.hpp"
#include "archive/summary_dialog.hpp"
#include "archive/summary_sheet.hpp"
#include "logging/correct_qso.hpp"
#include "logging/corrections_menu.hpp"
#include "logging/end_of_work.hpp"
#include "logging/index_menu.hpp"
#include "logging/qrb_query.hpp"
#include "logging/qso_entry.hpp"
#include "logging/qth_conversion_screen.hpp"
#include "logging/restore_data.hpp"
#include "logging/set_up_contest.hpp"
#include "operator/enter_operator_data.hpp"
#include "operator/review_operator_data.hpp"
#include "printing/another_copy.hpp"
#include "printing/print_log_setup.hpp"
#include "printing/print_log_sheets.hpp"
#include "shell/main_menu.hpp"

namespace {

// In the order of the Screen values, so that a value is its row's index.
constexpr std::array<ScreenEntry, screenCount> screens{{
    {Screen::exitProgram, nullptr, "uscita"},
    {Screen::start, showStart, "prefazione"},
    {Screen::mainMenu, showMainMenu, "menu principale"},
    {Screen::setUpContest, setUpContest, "impostazione contest"},
    {Screen::index, showIndex, "indice"},
    {Screen::qsoEntry, enterQso, "input QSO"},
    {Screen::correctionsMenu, correctionsMenu, "correzioni"},
    {Screen::qrbQuery, qrbQuery, "calcolo QRB"},
    {Screen::qthConversion, qthConversion, "conversione QTH"},
    {Screen::correctQso, correctQso, "correzione QSO"},
    {Screen::restoreData, restoreData, "restore dati"},
    {Screen::endOfWork, endOfWork, "fine lavoro"},
    {Screen::printLogSetup, printLogSetup, "stampa log"},
    {Screen::enterOperatorData, enterOperatorData, "dati personali"},
    {Screen::reviewOperatorData, reviewOperatorData, "revisione dati personali"},
    {Screen::printLogSheets, printLogSheets, "stampa dei fogli di log"},
    {Screen::askAnotherCopy, askAnotherCopy, "altra copia"},
    {Screen::storedContestList, listStoredContests, "elenco contest"},
    {Screen::summaryDialog, summaryDialog, "foglio riepilogativo"},
    {Screen::printSummarySheet, printSummarySheet, "stampa del foglio riepilogativo"},
}};

// Compares each row's screen with its index: the third row, index 2, must hold the Screen whose
// value is 2, mainMenu. Swapping two rows makes this false.
constexpr bool inScreenOrder() {
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (screens[i].screen != static_cast<Screen>(i)) return false;
  return true;
}
// Stops the build when enum and table disagree; without it screenEntry would silently run the
// wrong screen. A new Screen value therefore needs its row at the same position.
static_assert(inScreenOrder(), "a row of the screen table is out of place");

}  // namespace

// The reference points into the constant table and stays valid for the whole run. A value outside
// the table makes at() throw std::out_of_range.
const ScreenEntry& screenEntry(Screen screen) {
  return screens.at(static_cast<std::size_t>(screen));
}
