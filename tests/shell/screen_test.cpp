/*
 * Pins down how text, colours, cursor and keys behave on a console of 25 rows by 80 columns. Rows
 * and columns count from 1, and a row slice includes both of its end columns. The drawing tests
 * set a colour or a cursor place, call an operation and read back cells, cursor and colours; the
 * key tests script keys, call a wait and look at the key returned and the beeps. A wait with no
 * key left throws instead of blocking.
 */
#include "shell/screen.hpp"

#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"

namespace {

const std::string frameSide = "\xBA" + std::string(78, ' ') + "\xBA";
const std::string doubleLine(78, '\xCD');

class ScreenLayer : public UiFixture, public ::testing::Test {};

}  // namespace

TEST_F(ScreenLayer, ColumnEightyThenPrintLineLeavesNoEmptyRow) {
  // XY fills columns 79 and 80. The move to the next row waits for another character, so the line
  // end goes to row 4; wrapping at once would make it row 5.
  ui.locate(3, 79);
  ui.printLine("XY");
  EXPECT_EQ(console.cursorRow, 4);
  EXPECT_EQ(console.cursorColumn, 1);
  ui.locate(5, 80);
  ui.printText("AB");  // the second character wraps to the next row
  EXPECT_EQ(console.row(5, 80, 80), "A");
  EXPECT_EQ(console.row(6, 1, 1), "B");
  EXPECT_EQ(console.cursorRow, 6);
  EXPECT_EQ(console.cursorColumn, 2);
}

TEST_F(ScreenLayer, NumberIsItsTextAndOneBlank) {
  ui.locate(1, 1);
  ui.printNumber(590001);
  ui.printNumber(-1);
  ui.printNumber(0.5f);
  // A number is its sign or a blank, its digits and one blank: 8 columns for 590001, 3 for -1 and
  // 4 for .5, which loses its leading zero. Together that is 15, so the cursor ends at column 16.
  EXPECT_EQ(console.row(1, 1, 20), " 590001 -1  .5      ");
  EXPECT_EQ(console.cursorColumn, 16);
}

TEST_F(ScreenLayer, NewRowBelowRowTwentyFiveScrollsTheScreen) {
  ui.locate(1, 1);
  ui.printText("top");
  ui.locate(2, 1);
  ui.printText("second");
  ui.setColour(7, 1);
  ui.locate(25, 1);
  // The line end in row 25 moves the screen up one row: row 2 becomes row 1 and "last" goes to row
  // 24. The fresh row 25 takes background 1, the one in force.
  ui.printLine("last");
  EXPECT_EQ(console.row(1, 1, 6), "second");
  EXPECT_EQ(console.row(24, 1, 4), "last");
  EXPECT_EQ(console.row(25), std::string(80, ' '));
  EXPECT_EQ(console.colourAt(25, 40).second, 1);
  EXPECT_EQ(console.cursorRow, 25);
  EXPECT_EQ(console.cursorColumn, 1);
}

TEST_F(ScreenLayer, ClearScreenFillsWithTheBackgroundAndHomesTheCursor) {
  ui.locate(10, 10);
  ui.printText("x");
  ui.setColour(14, 4);
  ui.clearScreen();
  EXPECT_EQ(console.row(10), std::string(80, ' '));
  EXPECT_EQ(console.colourAt(25, 80), std::make_pair(14, 4));
  EXPECT_EQ(console.cursorRow, 1);
  EXPECT_EQ(console.cursorColumn, 1);
}

TEST_F(ScreenLayer, FrameRowsAndColours) {
  // A background that the frame does not use itself, so cells that are cleared but not drawn stand
  // out, such as row 25 and column 79 of row 4.
  ui.setColour(7, 4);
  ui.drawFrame();
  EXPECT_EQ(console.row(1), "\xC9" + doubleLine + "\xBB");
  EXPECT_EQ(console.row(2), frameSide);
  EXPECT_EQ(console.row(3, 1, 2), "\xCC\xCD");
  EXPECT_EQ(console.row(3, 28, 80), std::string(52, '\xCD') + "\xB9");
  EXPECT_EQ(console.row(4, 1, 1), "\xBA");
  EXPECT_EQ(console.row(4, 2, 65), std::string(64, ' '));
  EXPECT_EQ(console.row(4, 66, 67) + console.row(4, 77, 78), "    ");
  EXPECT_EQ(console.row(4, 79, 80), " \xBA");
  for (int row = 5; row <= 23; ++row) EXPECT_EQ(console.row(row), frameSide) << row;
  EXPECT_EQ(console.row(24), "\xC8" + doubleLine + "\xBC");
  EXPECT_EQ(console.row(25), std::string(80, ' '));

  EXPECT_EQ(console.colourAt(1, 1), std::make_pair(2, 0));
  EXPECT_EQ(console.colourAt(23, 80), std::make_pair(2, 0));
  EXPECT_EQ(console.colourAt(24, 40), std::make_pair(2, 0));
  EXPECT_EQ(console.colourAt(25, 1), std::make_pair(7, 4)) << "cleared in the colours before";
  for (int column : {66, 70, 78}) EXPECT_EQ(console.colourAt(4, column), std::make_pair(0, 7));
  EXPECT_EQ(console.colourAt(4, 65).second, 0);
  EXPECT_EQ(console.colourAt(4, 79).second, 4) << "column 79 is left as cleared";
  for (int column : {3, 27}) EXPECT_EQ(console.colourAt(3, column), std::make_pair(11, 0));
  EXPECT_NE(console.row(3, 3, 27).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(console.row(3, 3, 3) + console.row(3, 27, 27), "  ") << "version between blanks";
  EXPECT_NE(console.row(4, 68, 76).find_first_not_of(' '), std::string::npos);

  EXPECT_EQ(console.foreground, 15);
  EXPECT_EQ(console.background, 0);
}

TEST_F(ScreenLayer, ClearRowsKeepsTheFrameAndColumnTwo) {
  ui.drawFrame();
  // Rows 7 and 16 are filled too and lie just outside the cleared range, so clearing one row too
  // many would show.
  for (int row = 7; row <= 16; ++row) {
    ui.locate(row, 2);
    ui.printText(std::string(78, 'x'));
  }
  ui.setColour(7, 1);
  ui.clearRows(8, 15);
  for (int row = 8; row <= 15; ++row) {
    EXPECT_EQ(console.row(row),
              "\xBA"
              "x" +
                  std::string(77, ' ') + "\xBA")
        << row;
    EXPECT_EQ(console.colourAt(row, 3), std::make_pair(7, 1));
    EXPECT_EQ(console.colourAt(row, 80), std::make_pair(2, 0));
  }
  EXPECT_EQ(console.row(7, 2, 79), std::string(78, 'x'));
  EXPECT_EQ(console.row(16, 2, 79), std::string(78, 'x'));
  EXPECT_EQ(console.cursorRow, 16);
  EXPECT_EQ(console.cursorColumn, 1);

  ui.clearRows(16, 15);
  EXPECT_EQ(console.row(16, 2, 79), std::string(78, 'x')) << "first after last does nothing";
}

// Extended keys are two bytes beginning with zero, so the 's' in the second byte must come back as
// it is: upper-casing it would name a different key.
TEST_F(ScreenLayer, WaitKeyUpperCasesLettersOnlyAndKeepsTheKey) {
  struct Case {
    Key typed;
    Key returned;
  } cases[] = {
      {"v", "V"},
      {"V", "V"},
      {"z", "Z"},
      {"1", "1"},
      {"\x85", "\x85"},
      {keys::up, keys::up},
      {keys::f1, keys::f1},
      {Key{'\0', 's'}, Key{'\0', 's'}},
      {keys::escape, keys::escape},
  };
  for (const Case& c : cases) {
    console.press(c.typed);
    EXPECT_EQ(ui.waitKey(), c.returned);
  }
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(ScreenLayer, ReadKeyGivesTheKeyAsTypedAndPollKeyDoesNotWait) {
  console.type("v");
  EXPECT_EQ(ui.readKey(), "v");
  EXPECT_THROW(ui.pollKey(), ScriptExhausted);
}

TEST_F(ScreenLayer, KeyPauseAtRowTwentyTwo) {
  ui.drawFrame();
  EXPECT_THROW(pressKeyPause(ui), ScriptExhausted);
  EXPECT_EQ(console.row(22, 23, 57), "   Premi un tasto per proseguire   ");
  EXPECT_EQ(console.colourAt(22, 23), std::make_pair(31, 1));
  EXPECT_EQ(console.colourAt(22, 57), std::make_pair(31, 1));

  console.press(keys::up);
  pressKeyPause(ui);
  EXPECT_EQ(console.row(22, 23, 57), std::string(35, ' '));
  EXPECT_EQ(console.colourAt(22, 23), std::make_pair(15, 0));
  EXPECT_EQ(console.row(22, 80, 80), "\xBA");
}

TEST_F(ScreenLayer, WaitKeyAmongBeepsAtEveryOtherKeyAndRedrawsNothing) {
  ui.locate(7, 12);
  ui.printText("Ok  [ S/N ]  ?");
  const std::string before = console.screenText();
  console.type("x");
  console.press(keys::up);  // "\0H": an extended key whose second byte is listed
  console.press(keys::f1);
  console.enter();
  console.type("hn");
  // A key is matched as a whole: Up ends in the byte H, which is listed, and still beeps. With x,
  // F1 and Enter that makes four beeps before h is taken as H, and n must stay for the second
  // call.
  EXPECT_EQ(waitKeyAmong(ui, "HSN"), "H");
  EXPECT_EQ(console.beeps, 4);
  EXPECT_EQ(waitKeyAmong(ui, "SN"), "N");
  EXPECT_EQ(console.beeps, 4);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.screenText(), before);
  EXPECT_EQ(console.cursorRow, 7);
  EXPECT_EQ(console.cursorColumn, 26);
}

TEST_F(ScreenLayer, WaitKeyAmongTakesEscapeAndDigits) {
  // In pieces because a hex escape takes in each hex digit after it: written together, the 7 and
  // the 0 would belong to the escape.
  console.type(
      "\x1b"
      "7"
      "0");
  EXPECT_EQ(waitKeyAmong(ui, "P\x1b"), "\x1b");
  EXPECT_EQ(waitKeyAmong(ui, "1230"), "0");
  EXPECT_EQ(console.beeps, 1);
}
