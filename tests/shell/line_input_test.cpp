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
  for (const Case& c : cases) EXPECT_EQ(parseNumberEntry(c.line), c.value) << c.line;
}

TEST_F(LineInput, PromptEchoAndCursor) {
  ui.setColour(14, 1);
  ui.locate(10, 5);
  console.line("  I1ABC  ");
  EXPECT_EQ(ui.readLine("Nominativo "), "I1ABC");
  EXPECT_EQ(console.row(10, 5, 27), "Nominativo ?   I1ABC   ");
  EXPECT_EQ(console.colourAt(10, 5), std::make_pair(14, 1));
  EXPECT_EQ(console.colourAt(10, 20), std::make_pair(14, 1));
  EXPECT_EQ(console.cursorRow, 11);
  EXPECT_EQ(console.cursorColumn, 1);

  console.enter();
  EXPECT_EQ(ui.readLine(""), "");
  EXPECT_EQ(console.row(11, 1, 3), "?  ");
}

TEST_F(LineInput, RefusedLineStartsAgainOnTheNextRows) {
  ui.locate(5, 1);
  console.line("A,B");
  console.line("C");
  EXPECT_EQ(ui.readLine("Dato "), "C");
  EXPECT_EQ(console.row(5, 1, 12), "Dato ? A,B  ");
  EXPECT_EQ(console.row(6, 1, 21), "Ricominciare da capo ");
  EXPECT_EQ(console.row(7, 1, 10), "Dato ? C  ");
  EXPECT_EQ(console.cursorRow, 8);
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

TEST_F(LineInput, BackspaceGoesBackOverTheRowEnd) {
  ui.locate(4, 77);
  console.type("ABCD");  // "? " at 77-78, A at 79, B at 80, C and D on row 5
  console.press(keys::backspace);
  console.press(keys::backspace);
  console.press(keys::backspace);
  console.type("X");
  console.enter();
  EXPECT_EQ(ui.readLine(""), "AX");
  EXPECT_EQ(console.row(4, 77, 80), "? AX");
  EXPECT_EQ(console.row(5, 1, 2), "  ");
}

TEST_F(LineInput, KeysThatAreNotTextAreNotTyped) {
  ui.locate(1, 1);
  console.press(keys::up);
  console.press(keys::escape);
  console.type("Q");
  console.press(keys::f1);
  console.enter();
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
    ui.clearScreen();
    for (const std::string& line : c.lines) console.line(line);
    EXPECT_EQ(ui.readNumber("Numero "), c.value);
    int refusals = 0;
    for (int row = 1; row <= screenRows; ++row)
      refusals += console.row(row, 1, 20) == "Ricominciare da capo";
    EXPECT_EQ(refusals, c.refusals) << c.lines.front();
    EXPECT_EQ(console.keysLeft(), 0u);
  }
}
