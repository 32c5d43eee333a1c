#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

using steps::logName;
using steps::typeLine;

// The VHF contest of 5 June 2008 on drive C: three contacts at JN53GM
// (161 km from JN63GM) typed at 14.00, 14.10 and 14.20, then "Fine".
void logThreeContactsAndEnd(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'C'));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  session.type("1");
  const char* const calls[] = {"I2AAA", "I3BBB", "I4CCC"};
  const char* const times[] = {"1400", "1410", "1420"};
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(session.waitFor("QSO  Nr.      :  " + std::to_string(n) + " ")) << session.screen();
    typeLine(session, calls[n - 1]);
    typeLine(session, times[n - 1]);
    typeLine(session, "");
    typeLine(session, "");
    typeLine(session, "JN53GM");
    ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
    session.type("S");
    ASSERT_TRUE(session.waitFor("Qso numero : " + std::to_string(n) + " ")) << session.screen();
  }
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  4 ")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::backToIndex(session));
  ASSERT_NO_FATAL_FAILURE(steps::endOfWork(session));
}

}  // namespace

// Logged, ended, printed into the print file and once more on the printer,
// then the summary sheet of the same contest on the printer.
TEST(PrintAndSummaryEndToEnd, LogSheetsThenSummarySheet) {
  TempDir dir;
  const std::string sheet = fixtureBytes("printing", "e2e_three_contacts.CPY");
  const std::string summary = fixtureBytes("archive", "e2e_three_contacts_summary.txt");
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_NO_FATAL_FAILURE(logThreeContactsAndEnd(session));
    ASSERT_NO_FATAL_FAILURE(steps::printLogToFile(session));
    EXPECT_EQ(fileBytes(dir / (logName + ".CPY")), sheet);
    EXPECT_EQ(fileBytes(dir / "LPT1.PRN"), "");
    session.type("S");
    ASSERT_TRUE(waitForSize(dir / "LPT1.PRN", sheet.size())) << session.screen();
    ASSERT_TRUE(session.waitFor("Un'altra copia")) << session.screen();
    session.type("Q");
    EXPECT_EQ(session.waitForExit(), 0) << session.screen();
  }
  EXPECT_EQ(fileBytes(dir / "LPT1.PRN"), sheet);
  EXPECT_EQ(fileBytes(dir / (logName + ".CPY")), sheet);
  EXPECT_EQ(fileBytes(dir / (logName + ".DA2")),
            "FIXED   \r\n  ###\r\nIC-9700    \r\n500\r\n4X17EL  \r\nMonte Penice        \r\n"
            "PV\r\n 1\r\nMario Rossi             \r\nI1AB      \r\nVia Roma 12     \r\n"
            "20100 Milano        \r\nMI\r\n   1\r\n");

  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::printSummary(session));
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
  EXPECT_EQ(fileBytes(dir / "LPT1.PRN"), sheet + summary);
}

// The same contest, logged, ended and printed, as an electronic log claiming
// the stored QRB (--points qrb): its score, squares and longest contact agree with the sheets (3 x
// 161 km, one square, the first contact at the longest distance).
TEST(PrintAndSummaryEndToEnd, ExportOfTheLoggedContestAgreesWithTheSheets) {
  TempDir dir;
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_NO_FATAL_FAILURE(logThreeContactsAndEnd(session));
    ASSERT_NO_FATAL_FAILURE(steps::printLogToFile(session));
    session.type("Q");
    ASSERT_EQ(session.waitForExit(), 0) << session.screen();
  }
  std::string command = std::string("'") + TRAFILOG_EXPORT_BINARY + "' edi \"" + logName +
                        "\" --points qrb --dir '" + dir.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string edi = fileBytes(dir / (logName + ".EDI"));
  for (const char* line :
       {"[REG1TEST;1]\r\n", "PCall=I1AB\r\n", "PWWLo=JN63GM\r\n", "TDate=20080605;20080605\r\n",
        "CQSOs=3;1\r\n", "CQSOP=483\r\n", "CWWLs=1;0;1\r\n", "CToSc=483\r\n",
        "CODXC=I2AAA;JN53GM;161\r\n", "[QSORecords;3]\r\n"}) {
    EXPECT_NE(edi.find(line), std::string::npos) << line << "\n" << edi;
  }
}
