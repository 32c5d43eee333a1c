/*
 * Runs the index on a scripted console and checks where each key leads and what stays on the
 * screen. The keys are queued before the index is called; it then reads them until one leads to
 * another screen, named in the returned Next, or until none is left and ScriptExhausted is thrown.
 * Set-up has to come first, since it reads its own answers from the same queue. Refused keys are
 * counted as beeps.
 */
#include "logging/index_menu.hpp"

#include <gtest/gtest.h>

#include "contest/contest_log.hpp"
#include "logging/logging_session.hpp"
#include "platform/cp437.hpp"
#include "support/stored_bytes.hpp"

namespace {

// Time, call, sent report, received report, locator and distance in km, in the order of a stored
// record.
const std::string storedContact = recordBytes({"1200", "I2OLD", "590001", "590000", "JN53GM", 161});

// Set-up done, with the index waiting for the keys queued after it.
void setUpThenIndex(LoggingSession& session) {
  session.typeSetUp();
  // A failed ASSERT leaves this helper but not the test that called it, which would go on with the
  // index anyway.
  ASSERT_EQ(setUpContest(session.ui, 0).screen, Screen::index);
}

// indexAt turns the named stage into the value that showIndex takes, so a test can enter the index
// part way through its drawing.
Next showIndexFrom(LoggingSession& session, IndexStage stage) {
  return showIndex(session.ui, indexAt(stage).stage);
}

}  // namespace

TEST(ShowIndex, FreshContestShowsZeroStatisticsAndBlinkingRestore) {
  LoggingSession session;
  setUpThenIndex(session);
  // 0, 5, a letter, Enter and an arrow beep; 4 is the end of work.
  session.console.type("05a");
  session.console.enter();
  session.console.press(keys::up);
  session.console.type("4");
  Next next = showIndexFrom(session, IndexStage::header);
  EXPECT_EQ(next.screen, Screen::endOfWork);
  EXPECT_EQ(session.console.beeps, 5);
  // Leaving with 4 does not clear the screen, so the index can still be read after showIndex has
  // returned.
  const ScriptedConsole& console = session.console;
  EXPECT_EQ(console.row(2, 2, 58), "              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -");
  EXPECT_EQ(console.colourAt(2, 16), std::make_pair(30, 0));
  EXPECT_EQ(console.row(6, 21, 21), "\xBA");
  EXPECT_EQ(console.row(6, 35, 45), "I N D I C E");
  EXPECT_EQ(console.row(9, 30, 44), "[ 1 ] Input Qso");
  EXPECT_EQ(console.row(10, 30, 54), "[ 2 ] Ricerche/Correzioni");
  EXPECT_EQ(console.row(11, 30, 47), "[ 3 ] Restore Dati");
  EXPECT_EQ(console.row(12, 30, 39), "[ 4 ] Fine");
  EXPECT_EQ(console.row(14, 30, 40), "[ ? ] QUALE");
  // The bracket in column 30 keeps colour 4; from column 31 on the item blinks, 31 being white
  // (15) plus 16. Row 10 shows the plain 15 for comparison.
  EXPECT_EQ(console.colourAt(11, 30), std::make_pair(4, 0));
  EXPECT_EQ(console.colourAt(11, 31), std::make_pair(31, 0));
  EXPECT_EQ(console.colourAt(11, 40), std::make_pair(31, 0));
  EXPECT_EQ(console.colourAt(10, 31), std::make_pair(15, 0));
  const char* statsRows[] = {"   Qrb totale : 0      ", "   Qrb medio  : 0      ",
                             "   Qrb max    : 0      ", "   Qrb ultimo : 0      ",
                             "   Qso numero : 0      ", "   Qso doppi  : 0      "};
  for (int row = 17; row <= 22; ++row) {
    EXPECT_EQ(console.row(row, 4, 26), statsRows[row - 17]) << row;
    EXPECT_EQ(console.row(row, 3, 3), "\xBA") << row;
    EXPECT_EQ(console.row(row, 40, 40), "\xBA") << row;
    EXPECT_EQ(console.row(row, 78, 78), "\xBA") << row;
  }
  // The corner is in column 3 and 36 bars reach column 39, so the joint falls in column 40, where
  // the rows below have their divider; 37 more bars reach 77 and the last corner is in 78.
  EXPECT_EQ(console.row(16, 3, 78),
            "\xC9" + std::string(36, '\xCD') + "\xCB" + std::string(37, '\xCD') + "\xBB");
  EXPECT_EQ(console.row(23, 3, 78),
            "\xC8" + std::string(36, '\xCD') + "\xCA" + std::string(37, '\xCD') + "\xBC");
  EXPECT_EQ(console.row(17, 43, 74), "DATI QSO:  ULTIMO:     MAX: 0 Km");
  // The UTC clock, standard time: one hour behind the local 14:30.
  EXPECT_EQ(console.row(8, 8, 16), "Ora UTC :");
  EXPECT_EQ(console.row(9, 8, 12), "13:30");
}

TEST(ShowIndex, KeysLeadToTheirScreens) {
  const struct {
    const char* key;
    Screen screen;
  } cases[] = {{"1", Screen::qsoEntry},
               {"2", Screen::correctionsMenu},
               {"3", Screen::restoreData},
               {"4", Screen::endOfWork}};
  for (const auto& c : cases) {
    // A new session for each key keeps the beeps and state of one case out of the next.
    LoggingSession session;
    setUpThenIndex(session);
    session.console.type(c.key);
    EXPECT_EQ(showIndexFrom(session, IndexStage::header).screen, c.screen) << c.key;
    EXPECT_EQ(session.console.beeps, 0) << c.key;
  }
}

// After a stored contact the index draws its statistics and goes on to the
// entry without waiting for a key; entered anew it waits for one.
TEST(ShowIndex, NextContactGoesStraightToEntry) {
  LoggingSession session;
  setUpThenIndex(session);
  // No key is queued here: had the index tried to read one, ScriptExhausted would end the test.
  // The last call shows that the script really is empty.
  EXPECT_EQ(showIndexFrom(session, IndexStage::nextContact).screen, Screen::qsoEntry);
  EXPECT_EQ(session.console.row(16, 3, 3), "\xC9");
  EXPECT_NE(session.console.row(17).find("Qrb totale :"), std::string::npos);
  EXPECT_THROW(showIndexFrom(session, IndexStage::statsFrame), ScriptExhausted);
}

// Contacts of an earlier session must not be overwritten from record 1 on.
TEST(ShowIndex, ExistingLogWithContactsRefusesNewContactsUntilRestored) {
  LoggingSession session;
  {
    // Written before set-up runs; the inner block closes the stream, so the record is on disk by
    // then.
    std::ofstream old(session.dir / "V05'06'6", std::ios::binary);
    old << storedContact;
  }
  setUpThenIndex(session);
  session.console.type("14");
  EXPECT_EQ(showIndexFrom(session, IndexStage::header).screen, Screen::endOfWork);
  EXPECT_EQ(session.console.beeps, 1);
  // The message fills 74 cells, columns 3 to 76. cp437 is needed because "à" takes two bytes in
  // UTF-8 but one cell on the screen.
  EXPECT_EQ(session.console.row(13, 3, 76),
            cp437("File già con QSO: 3 = Restore; 4 = Fine, sposta il file o cambia directory"));
  EXPECT_EQ(session.console.colourAt(11, 31), std::make_pair(31, 0));
  EXPECT_EQ(session.fileBytes("V05'06'6"), storedContact);

  // Once a restore has run, key 1 goes on to the entry.
  session.state.contest.restoreBlocked = true;
  // The flag is set by hand in place of a real restore. Entering at the items draws them again,
  // which is how the restore line gets its plain colour 1.
  session.console.type("1");
  EXPECT_EQ(showIndexFrom(session, IndexStage::items).screen, Screen::qsoEntry);
  EXPECT_EQ(session.console.colourAt(11, 31), std::make_pair(1, 0));
}
