#include "app/screen_table.hpp"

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

ScreenFunction screenFunction(Screen screen) {
  switch (screen) {
    case Screen::start:
      return showStart;
    case Screen::mainMenu:
      return showMainMenu;
    case Screen::setUpContest:
      return setUpContest;
    case Screen::index:
      return showIndex;
    case Screen::qsoEntry:
      return enterQso;
    case Screen::correctionsMenu:
      return correctionsMenu;
    case Screen::qrbQuery:
      return qrbQuery;
    case Screen::qthConversion:
      return qthConversion;
    case Screen::correctQso:
      return correctQso;
    case Screen::restoreData:
      return restoreData;
    case Screen::endOfWork:
      return endOfWork;
    case Screen::printLogSetup:
      return printLogSetup;
    case Screen::enterOperatorData:
      return enterOperatorData;
    case Screen::reviewOperatorData:
      return reviewOperatorData;
    case Screen::printLogSheets:
      return printLogSheets;
    case Screen::askAnotherCopy:
      return askAnotherCopy;
    case Screen::storedContestList:
      return listStoredContests;
    case Screen::summaryDialog:
      return summaryDialog;
    case Screen::printSummarySheet:
      return printSummarySheet;
    case Screen::exitProgram:
      // The dispatcher ends the run before it looks this one up.
      break;
  }
  return nullptr;
}
