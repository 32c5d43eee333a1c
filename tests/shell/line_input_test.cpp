/*
 * Tests typed entries in two layers: parseLineEntry and parseNumberEntry take a finished line
 * apart, while ui.readLine and ui.readNumber let it be edited on the screen. A refused line costs
 * a beep and is asked for again in the same place, so a read returns only an accepted entry. The
 * keys must be scripted before the read starts; when they run out, ScriptExhausted ends the read
 * and leaves the row as it stood midway.
 */
#include <gtest/gtest.h>

#include <optional>

#include "shell/line_entry.hpp"
#include "support/ui_fixture.hpp"

namespace {

class LineInput : public UiFixture, public ::testing::Test {};

}  // namespace

TEST(LineEntry, TakesTheTypedLineApart) {
  struct Case {
    const char* line;
    std::optional<std::string> entry;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"I1ABC", "I1ABC"},
      {"  I1ABC  ", "I1ABC"},
      {"\t \tJN45", "JN45"},
      {"due parole ", "due parole"},
      {"minuscolo", "minuscolo"},
      {"\"A, B\"", "A, B"},
      {"  \"  spazi  \"  ", "  spazi  "},
      {"\"senza fine, e virgola", "senza fine, e virgola"},
      {"\"\"", ""},
      {"A,B", std::nullopt},
      {"A,", std::nullopt},
      {",", std::nullopt},
      {"\"A\",B", std::nullopt},
      {"\"A\" B", std::nullopt},
  };
  // A refusal is nullopt, which is distinct from the empty entry of a blank line. Outside quotes a
  // comma refuses the line, as does text after a closing quote, but an open quote takes in the
  // rest of the line, comma included.
  for (const Case& c : cases) EXPECT_EQ(parseLineEntry(c.line), c.entry) << c.line;
}

TEST(LineEntry, TakesANumberApart) {
  struct Case {
    const char* line;
    std::optional<float> value;
  } cases[] = {
      {"", 0.0f},
      {"  ", 0.0f},
      {"59", 59.0f},
      {" 59 ", 59.0f},
      {"-3.5", -3.5f},
      {"+7", 7.0f},
      {".5", 0.5f},
      {"1E3", 1000.0f},
      {"08", 8.0f},
      {"5A", std::nullopt},
      {"5 9", std::nullopt},
      {"1,2", std::nullopt},
      {"A", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"\"5\"", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
  };
  // The whole line must be a number, whereas numberValue settles for its start and reads 12AB as
  // 12. The forms 0x10 and inf, which strtof would accept, are refused.
  for (const Case& c : cases) EXPECT_EQ(parseNumberEntry(c.line), c.value) << c.line;
}

TEST_F(LineInput, PromptEchoAndCursor) {
  ui.setColour(14, 1);
  ui.locate(10, 5);
  console.line("  I1ABC  ");
  EXPECT_EQ(ui.readLine("Nominativo "), "I1ABC");
  // The row shows the blanks as they were typed; they are trimmed only from the returned text.
  EXPECT_EQ(console.row(10, 5, 27), "Nominativo ?   I1ABC   ");
  EXPECT_EQ(console.colourAt(10, 5), std::make_pair(14, 1));
  EXPECT_EQ(console.colourAt(10, 20), std::make_pair(14, 1));
  EXPECT_EQ(console.cursorRow, 11);
  EXPECT_EQ(console.cursorColumn, 1);

  console.enter();
  EXPECT_EQ(ui.readLine(""), "");
  EXPECT_EQ(console.row(11, 1, 3), "?  ");
}

TEST_F(LineInput, RefusalTakesTheRefusedLinesPlaceOnItsOwnRow) {
  ui.locate(5, 1);
  ui.printText("Dato ? ");
  ui.locate(5, 60);
  ui.printText("resta");
  ui.locate(5, 1);
  console.line("A,B");
  console.line("\"X\" Y");
  console.type("C");
  console.enter();
  EXPECT_EQ(ui.readLine("Dato "), "C");
  // The field starts at column 8 and the word at column 60 must survive, so erasing a refusal may
  // not clear the rest of the row. The parts add up to 80 columns: 8, 51, 5 and 16.
  EXPECT_EQ(console.row(5), "Dato ? C" + std::string(51, ' ') + "resta" + std::string(16, ' '));
  EXPECT_EQ(console.row(6), std::string(80, ' '));
  EXPECT_EQ(console.beeps, 2);
  EXPECT_EQ(console.cursorRow, 6);
  EXPECT_EQ(console.cursorColumn, 1);
}

TEST_F(LineInput, RefusalShowsUntilTheFirstKeyAndEnterAloneErasesIt) {
  ui.locate(7, 1);
  console.line("1,2");
  console.enter();
  EXPECT_EQ(ui.readLine(""), "");
  EXPECT_EQ(console.row(7), "?" + std::string(79, ' '));

  // At the row's end the text is cut at column 79.
  ui.locate(9, 70);
  console.line("1,2");
  console.press(keys::up);  // not a typed key: the refusal stays
  console.type("5");
  console.enter();
  EXPECT_EQ(ui.readNumber(""), 5);
  EXPECT_EQ(console.row(9, 70, 80), "? 5        ");

  ui.locate(11, 70);
  console.line("1,2");
  // The mark at the start of the next row would be overwritten if the refusal ran past the right
  // edge.
  ui.console().cell(12, 1).character = '#';
  console.line("x");
  console.enter();
  // Neither 1,2 nor x is a number, so both are refused and the last Enter alone gives the 0.
  EXPECT_EQ(ui.readNumber(""), 0);
  EXPECT_EQ(console.row(11, 70, 80), "?          ");
  EXPECT_EQ(console.row(12, 1, 1), "#");
}

TEST_F(LineInput, ShowsTheRefusalMidwayAsTheRowLeftIt) {
  ui.locate(9, 70);
  console.line("1,2");
  console.press(keys::up);
  EXPECT_THROW(ui.readNumber(""), ScriptExhausted);
  // The prompt takes columns 70 and 71, which leaves 72 to 79 for the first eight letters of the
  // refusal; column 80 stays blank.
  EXPECT_EQ(console.row(9, 70, 80), "? Ricominc ");
  EXPECT_EQ(console.beeps, 1);
}

TEST_F(LineInput, FirstTypedKeyErasesTheProposal) {
  ui.locate(3, 5);
  ui.printText("1414");
  ui.locate(3, 3);
  console.line("93");
  // The 4 is the width of the text already standing after the prompt. The first key clears those
  // cells; otherwise typing 93 over 1414 would leave 9314 on the screen.
  EXPECT_EQ(ui.readLine("", 4), "93");
  EXPECT_EQ(console.row(3, 1, 10), "  ? 93    ");

  ui.locate(4, 5);
  ui.printText("590001");
  ui.locate(4, 3);
  console.press(keys::backspace);
  console.enter();
  // Backspace counts as the first key: it clears the proposal and leaves an empty entry, which is
  // 0.
  EXPECT_EQ(ui.readNumber("", 6), 0);
  EXPECT_EQ(console.row(4, 1, 12), "  ?         ");

  // Enter alone takes the proposal, which stays.
  ui.locate(5, 5);
  ui.printText("590000");
  ui.locate(5, 3);
  console.enter();
  // To the read the proposal is only text on the screen, so the empty entry gives 0 and not
  // 590000.
  EXPECT_EQ(ui.readNumber("", 6), 0);
  EXPECT_EQ(console.row(5, 1, 12), "  ? 590000  ");
}

TEST_F(LineInput, LongLinesScrollWithinTheirRowAndAKeyPastTheLastBeeps) {
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('A' + i % 26);
  ui.locate(10, 43);
  ui.console().cell(11, 1).character = '#';
  console.line(typed);
  EXPECT_EQ(ui.readLine(""), typed.substr(0, 255));
  // After the prompt in columns 43 and 44 the field runs from 45 to 79, so the last 35 of the 255
  // characters kept are in view.
  EXPECT_EQ(console.row(10, 43, 80), "? " + typed.substr(255 - 35, 35) + " ");
  EXPECT_EQ(console.row(11), "#" + std::string(79, ' '));
  // Of the 300 keys typed, 255 fit in the line and each of the other 45 beeps.
  EXPECT_EQ(console.beeps, 45);

  // Backspace brings the earlier characters back into the field.
  ui.locate(12, 43);
  console.type(typed.substr(0, 40));
  for (int i = 0; i < 10; ++i) console.press(keys::backspace);
  console.enter();
  EXPECT_EQ(ui.readLine(""), typed.substr(0, 30));
  // Forty characters overflow the field of 35 and scroll its start out of view. Ten deletions
  // leave 30, which fit again and show from the first.
  EXPECT_EQ(console.row(12, 43, 80), "? " + typed.substr(0, 30) + "      ");
}

TEST_F(LineInput, BackspaceDeletesAndTheLineHoldsAtMost255Characters) {
  ui.locate(1, 1);
  console.type("ABX");
  console.press(keys::backspace);
  console.type("C");
  console.enter();
  EXPECT_EQ(ui.readLine(""), "ABC");
  EXPECT_EQ(console.row(1, 1, 6), "? ABC ");

  ui.locate(3, 1);
  console.press(keys::backspace);  // nothing to delete: the prompt stays
  console.type("Z");
  console.enter();
  EXPECT_EQ(ui.readLine("P"), "Z");
  EXPECT_EQ(console.row(3, 1, 5), "P? Z ");

  ui.locate(5, 1);
  console.type(std::string(300, 'a'));
  console.enter();
  EXPECT_EQ(ui.readLine(""), std::string(255, 'a'));
}

TEST_F(LineInput, AFieldAtTheRowEndKeepsItsLastCharacter) {
  ui.locate(4, 77);
  console.type("ABCD");  // "? " at 77-78, the field is column 79 alone
  EXPECT_THROW(ui.readLine(""), ScriptExhausted);
  // Each new character pushes the one before it out of the single cell, so only D is left, and the
  // cursor waits in column 80 without going on to the next row.
  EXPECT_EQ(console.row(4, 77, 80), "? D ");
  EXPECT_EQ(console.row(5, 1, 2), "  ");
  EXPECT_EQ(console.cursorColumn, 80);
}

TEST_F(LineInput, KeysThatAreNotTextAreNotTyped) {
  ui.locate(1, 1);
  console.press(keys::up);
  console.press(keys::escape);
  console.type("Q");
  console.press(keys::f1);
  console.enter();
  // The arrow, Escape and F1 add no character, and none of them ends or cancels the line.
  EXPECT_EQ(ui.readLine(""), "Q");
}

TEST_F(LineInput, NumberEntries) {
  struct Case {
    std::vector<std::string> lines;
    float value;
    int refusals;
  } cases[] = {
      {{"59"}, 59, 0},
      {{""}, 0, 0},
      {{"  590001 "}, 590001, 0},
      {{"5A", "7"}, 7, 1},
      {{"1,2", "abc", "-2.5"}, -2.5f, 2},
  };
  for (const Case& c : cases) {
    // Clearing brings the prompt of each case back to row 1, where the row check looks for it.
    ui.clearScreen();
    console.beeps = 0;
    for (const std::string& line : c.lines) console.line(line);
    EXPECT_EQ(ui.readNumber("Numero "), c.value);
    EXPECT_EQ(console.beeps, c.refusals) << c.lines.front();
    // The prompt with its question mark takes 9 columns, leaving 71 for the accepted entry and
    // blanks, so nothing of a refused line may remain.
    EXPECT_EQ(console.row(1),
              "Numero ? " + c.lines.back() + std::string(71 - c.lines.back().size(), ' '));
    EXPECT_EQ(console.keysLeft(), 0u);
  }
}
