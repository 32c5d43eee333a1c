#include "logging/end_of_work.hpp"

#include <filesystem>
#include <string>

#include "contest/contest_totals.hpp"
#include "logging/index_menu.hpp"
#include "platform/drives.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/file_copy.hpp"
#include "platform/file_io.hpp"
#include "platform/text_file.hpp"
#include "records/contest_key.hpp"
#include "shell/screen_text.hpp"

namespace {

const ScreenText endQuestion{19, 22, Role::urgentPrompt, "      CONFERMI FINE LAVORO  [S/N]     "};
// In the colours in force, which the count after the second text is written in too.
const ScreenText endTexts[] = {
    {6, 22, coloursInForce, "              FINE LAVORO            "},
    {12, 5, coloursInForce, "Con questo programma sono stati registrati Nr. :"},
};
const ScreenText keyPrompt{14, 15, coloursInForce, "PREMI UN TASTO:"};

Key askEndConfirmation(Ui& ui) {
  for (;;) {
    for (int row = 17; row <= 22; ++row) {
      ui.locate(row, 22);
      ui.setColour(Role::endConfirmArea);
      ui.printText(std::string(38, ' '));
    }
    ui.setColour(Role::box);
    ui.locate(8, 3);
    ui.printLine(std::string(20, ' '));
    ui.locate(9, 3);
    ui.printLine(std::string(26, ' '));
    ui.beep();
    showText(ui, endQuestion);
    // An "N" clears the question's rows in its colours.
    ui.setColour(Role::urgentPrompt);
    ui.locate(19, 53);
    Key key = ui.waitKey();
    if (key == "S" || key == "N") return key;
    ui.beep();
  }
}

void closeEveryFile(ProgramState& state) {
  state.contestLog.close();
  // Cleared before the resets below, so it cannot be left pointing at a released object.
  state.printTarget = nullptr;
  state.printFile.reset();
  state.printer.reset();
}

// The backup and the totals go to the mirror drive too, once the mirror
// log holds every record. The contest's own files are whole by now, so a
// mirror drive that fails stops nothing; one that does not catch up in time
// is not written to and is named in one row.
void copyToMirror(Ui& ui) {
  ProgramState& state = ui.state;
  if (!state.mirror) return;
  if (!state.mirror->finish()) {
    ui.locate(16, 15);
    const ScopedColour colour(ui, Role::logNotice);
    ui.printText("Copia di sicurezza non riuscita");
    return;
  }
  const std::filesystem::path directory = state.mirror->logPath().parent_path();
  const std::string& log = state.contest.contestFileName;
  for (const std::string& name : {backupName(log), contestTotalsName(log)}) {
    if (!fileExists(name)) continue;
    try {
      replaceFileContent(directory / hostPath(name).filename(), readWholeFile(name));
    } catch (const FatalStop&) {
    }
  }
}

}  // namespace

Next endOfWork(Ui& ui, int) {
  if (askEndConfirmation(ui) == "N") {
    ui.clearRows(17, 22);
    ui.locate(17, 3);
    ui.setColour(Role::box);
    return indexAt(IndexStage::stats);
  }
  ProgramState& state = ui.state;
  const ContestState& contest = state.contest;
  ui.clearRows(8, 23);
  ui.setColour(Role::text);
  showTexts(ui, endTexts);
  ui.printNumber(contest.qsoNumber);
  ui.printLine("Qso");
  copyFile(contest.contestFileName, backupName(contest.contestFileName));
  // A contest with nothing logged leaves an older totals file as it is.
  if (contest.qrbTotal != 0 || contest.qsoNumber != 0 || contest.qrbMax != 0) {
    writeContestTotals(state.contest);
  }
  copyToMirror(ui);
  // Closing gives up the one writer's lock, so another copy may take the
  // contest only once its backup and totals are written.
  state.contestLog.close();
  // The program's first colours, left for the main menu.
  ui.setColour(Role::plain);
  showText(ui, keyPrompt);
  ui.printLine();
  ui.waitKey();
  closeEveryFile(state);
  return {Screen::mainMenu};
}
