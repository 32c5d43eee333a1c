// Two copies of one contest's date, VHF and UHF, in tmux sessions of one
// directory: what one logs, and corrects, the other shows at its next call.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

// From the preface to the index of the UHF contest of the same date.
void startUhfContest(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'C', 'U'));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
}

// In QSO entry: the call typed, the screen awaited with the text on row 9,
// then "C" at the time and "M" back to the index.
void callShows(TmuxSession& session, const std::string& call, const std::string& text) {
  steps::typeLine(session, call);
  ASSERT_TRUE(session.waitFor("Ora (xxxx)")) << session.screen();
  ASSERT_TRUE(session.waitUntil([&] { return session.row(9).find(text) != std::string::npos; }))
      << session.screen();
  steps::typeLine(session, "C");
  ASSERT_TRUE(session.waitFor("Call  ( M = MENU )")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::backToIndex(session));
}

// At the UHF index: contact 1 corrected to another locator.
void correctLocator(TmuxSession& session, const std::string& locator) {
  session.type("2");
  ASSERT_TRUE(session.waitFor("Immetti l'opzione")) << session.screen();
  session.type("C");
  ASSERT_TRUE(session.waitFor("Nr.PROGR.")) << session.screen();
  session.type("1\r\r\r\r\r");
  steps::typeLine(session, locator);
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("Premi un tasto per proseguire")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
}

}  // namespace

TEST(DrillStationMemory, TheOtherBandsCopyIsSeenAtTheNextCall) {
  TempDir dir;
  TmuxSession vhf(dir.path());
  TmuxSession uhf(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(vhf));
  ASSERT_NO_FATAL_FAILURE(startUhfContest(uhf));

  uhf.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(uhf, 1, "IK2XYZ", "0801", "JN45OT"));
  ASSERT_NO_FATAL_FAILURE(steps::backToIndex(uhf));

  vhf.type("1");
  ASSERT_NO_FATAL_FAILURE(callShows(vhf, "IK2XYZ", "Gia' in UHF JN45OT"));
  ASSERT_NO_FATAL_FAILURE(correctLocator(uhf, "JN45OU"));
  vhf.type("1");
  ASSERT_NO_FATAL_FAILURE(callShows(vhf, "IK2XYZ", "Gia' in UHF JN45OU"));

  // The logs hold what was typed and corrected, nothing of the memory.
  const std::string uhfLog = fileBytes(dir / "U05'06'8");
  ASSERT_EQ(uhfLog.size(), 37u);
  EXPECT_EQ(uhfLog.substr(0, 32), steps::record(1, "IK2XYZ", "0801", "JN45OU").substr(0, 32));
  EXPECT_EQ(fileBytes(dir / steps::logName), "");
  std::cout << "two copies: UHF's contact and its correction seen in the VHF copy\n";
}

// A call-history file without its "!!Order!!" line: one notice on the index
// with a bell, gone at the first key, and the contest logs on.
TEST(DrillStationMemory, ADamagedCallHistoryFileGivesOneNotice) {
  TempDir dir;
  std::ofstream(dir / "storico.csv") << "Call,Loc1\r\nIK2XYZ,JN45OT\r\n";
  TmuxSession session(dir.path(), {{"TRAFILOG_CALL_HISTORY", (dir / "storico.csv").string()}});
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  const int bells = session.bells();
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session));
  const std::string notice = "Archivio nominativi senza riga !!Order!! o colonna Call";
  ASSERT_TRUE(session.waitFor(notice)) << session.screen();
  EXPECT_TRUE(session.waitUntil([&] { return session.bells() > bells; }));
  session.type("1");
  ASSERT_TRUE(session.waitForGone(notice)) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AA", "0801"));
  EXPECT_EQ(fileBytes(dir / steps::logName), steps::record(1, "I2AA", "0801"));
}
