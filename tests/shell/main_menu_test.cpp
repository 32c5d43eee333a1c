/*
 * Runs the main menu, and the start that leads to it, on a console fed with scripted keys, then
 * compares rows, colours, beeps, the next screen and the state. A script that runs dry throws
 * ScriptExhausted, which ends the menu's wait for a key and leaves its picture on the console to
 * be examined. Tests that choose an option look at the returned screen and at what is left in the
 * state or on the console.
 */
#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"

namespace {

class MainMenu : public UiFixture, public ::testing::Test {
 protected:
  // Leaves something in the state that a reset clears.
  void fillState() {
    // None of the three values equals what a reset leaves (0 and two empty strings), so each field
    // shows by itself whether it was cleared.
    state.utcOffsetHours = 2;
    state.contestBaseName = "V05'06'8";
    state.driveLetter = "A";
  }
};

}  // namespace

TEST_F(MainMenu, RowsAndColoursWhileWaiting) {
  EXPECT_THROW(showMainMenu(ui, 0), ScriptExhausted);
  EXPECT_EQ(console.row(2, 26, 40), "T R A F I L O G");
  EXPECT_EQ(console.row(5, 1, 36), "\xBA    1 ) SCRIVI LOG                 ");
  EXPECT_EQ(console.row(7, 5, 35), " 2 ) STAMPA LOG                ");
  EXPECT_EQ(console.row(9, 5, 35), " 3 ) STAMPA RIEPILOGATIVO      ");
  // One column more than the other options: from column 6 the text fills 30 columns up to 35, the
  // last of the coloured bar, and column 36 must be blank.
  EXPECT_EQ(console.row(11, 5, 36), " 4 ) ELENCO CONTEST MEMORIZZATI ");
  EXPECT_EQ(console.row(13, 5, 35), " 0 ) USCITA (DOS)              ");
  EXPECT_EQ(console.row(15, 5, 35), "     SCEGLI L'OPZIONE :        ");
  EXPECT_EQ(console.row(20, 5, 25), "14:30:00  06-05-2026 ");
  EXPECT_NE(console.row(22, 50, 74).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(console.row(22, 75, 80), "     \xBA");
  for (int row : {6, 8, 10, 12, 14, 16, 17, 18, 19, 21, 23}) {
    EXPECT_EQ(console.row(row, 2, 79), std::string(78, ' ')) << row;
  }

  EXPECT_EQ(console.colourAt(5, 5), std::make_pair(15, 1));
  EXPECT_EQ(console.colourAt(11, 35), std::make_pair(15, 1));
  EXPECT_EQ(console.colourAt(13, 35), std::make_pair(15, 1));
  EXPECT_EQ(console.colourAt(15, 5), std::make_pair(28, 0));
  EXPECT_EQ(console.colourAt(15, 35), std::make_pair(28, 0));
  EXPECT_EQ(console.colourAt(20, 5), std::make_pair(15, 1));
  EXPECT_EQ(console.colourAt(20, 24), std::make_pair(15, 1));
  EXPECT_EQ(console.colourAt(20, 13), std::make_pair(2, 0)) << "the gap keeps the frame's colour";
  EXPECT_EQ(console.colourAt(22, 50), std::make_pair(11, 0));
  EXPECT_EQ(console.foreground, 7);
  EXPECT_EQ(console.background, 0);
}

TEST_F(MainMenu, ClockRunsWhileNoKeyIsPressed) {
  clock.tickOnEveryWait = true;
  EXPECT_THROW(showMainMenu(ui, 0), ScriptExhausted);
  // Only the seconds may differ, so the test does not depend on how many waits, and thus ticks,
  // come before the script ends.
  EXPECT_NE(console.row(20, 5, 12), "14:30:00");
  EXPECT_EQ(console.row(20, 5, 10), "14:30:");
}

TEST_F(MainMenu, OtherKeysBeepAndLeaveTheMenu) {
  const Key others[] = {"5", "a", "s", "9", keys::up, keys::f1, keys::escape, keys::enter, " "};
  for (const Key& key : others) console.press(key);
  EXPECT_THROW(showMainMenu(ui, 0), ScriptExhausted);
  EXPECT_EQ(console.beeps, static_cast<int>(std::size(others)));
  EXPECT_EQ(console.row(5, 5, 35), " 1 ) SCRIVI LOG                ");
}

TEST_F(MainMenu, KeysOneToThreeResetAndFourDoesNot) {
  struct Case {
    Key key;
    Screen next;
    bool reset;
  } cases[] = {
      {"1", Screen::setUpContest, true},
      {"2", Screen::printLogSetup, true},
      {"3", Screen::summaryDialog, true},
      {"4", Screen::storedContestList, false},
  };
  for (const Case& c : cases) {
    // Filled anew for each key, since the case before may have cleared it.
    fillState();
    console.press("x");
    console.press(c.key);
    EXPECT_EQ(showMainMenu(ui, 0).screen, c.next) << c.key;
    EXPECT_EQ(console.beeps, 1);
    // The console outlives the case, so its count has to go back to 0 before the next one.
    console.beeps = 0;
    EXPECT_EQ(state.utcOffsetHours, c.reset ? 0 : 2) << c.key;
    EXPECT_EQ(state.contestBaseName, c.reset ? "" : "V05'06'8") << c.key;
    EXPECT_EQ(state.driveLetter, c.reset ? "" : "A") << c.key;
  }
}

TEST_F(MainMenu, WhatEachFunctionFindsOnTheScreen) {
  console.press("1");
  showMainMenu(ui, 0);
  EXPECT_EQ(console.row(5), std::string(80, ' '));
  EXPECT_EQ(console.foreground, 3);
  EXPECT_EQ(console.background, 0);

  console.press("4");
  showMainMenu(ui, 0);
  EXPECT_EQ(console.row(2, 26, 51), "ELENCO CONTEST MEMORIZZATI");
  EXPECT_EQ(console.row(5), "\xBA" + std::string(78, ' ') + "\xBA");

  console.press("0");
  EXPECT_EQ(showMainMenu(ui, 0).screen, Screen::exitProgram);
  for (int row = 1; row <= screenRows; ++row) EXPECT_EQ(console.row(row), std::string(80, ' '));
}

TEST_F(MainMenu, StartShowsThePrefaceThenTheMenu) {
  for (int page = 0; page < 4; ++page) console.enter();
  EXPECT_EQ(showStart(ui, 0).screen, Screen::mainMenu);
  // The fourth Enter ends the preface, and showStart only names the menu as the next screen:
  // running it would have thrown here for want of a key.
  EXPECT_EQ(console.keysLeft(), 0u);
}
