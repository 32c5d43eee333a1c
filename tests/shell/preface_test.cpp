/*
 * Checks the four pages of the preface for what they share (header, caption, key line, frame) and
 * for their own headings, notes and blank rows. showPreface starts at page one on each call, so a
 * test reaches page n by scripting n - 1 keys and letting the call run out of them there. The
 * throw leaves page n on the console and no keys in the script, so the next call can ask for
 * another page.
 */
#include "shell/preface.hpp"

#include <gtest/gtest.h>

#include "support/ui_fixture.hpp"

namespace {

const std::string inside(78, ' ');

class Preface : public UiFixture, public ::testing::Test {
 protected:
  // Passes `pages` pages and stops at the next one, which stays on screen.
  void showPage(int page) {
    for (int passed = 1; passed < page; ++passed) console.enter();
    EXPECT_THROW(showPreface(ui), ScriptExhausted);
  }
};

}  // namespace

TEST_F(Preface, FourKeysOfAnyKindPassIt) {
  console.press(keys::enter);
  console.press(keys::up);
  console.type("x");
  console.press(keys::f1);
  showPreface(ui);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(console.foreground, 7);
  EXPECT_EQ(console.background, 0);

  // type() scripts one key for each character, so this second run has three keys and is left
  // waiting on the fourth page.
  console.type("abc");
  EXPECT_THROW(showPreface(ui), ScriptExhausted) << "three keys are not enough";
}

TEST_F(Preface, EveryPageHasItsHeaderFooterAndFrame) {
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    showPage(page);
    EXPECT_EQ(console.row(2, 30, 41), "  TRAFILOG  ");
    EXPECT_EQ(console.colourAt(2, 30), std::make_pair(4, 7));
    EXPECT_EQ(console.colourAt(2, 41), std::make_pair(4, 7));
    EXPECT_EQ(console.row(4, 26, 48), "  P R E F A Z I O N E  ");
    EXPECT_EQ(console.colourAt(4, 26), std::make_pair(15, 1));
    EXPECT_EQ(console.row(22, 10, 43), "  Premi un tasto per proseguire:  ");
    EXPECT_EQ(console.colourAt(22, 10), std::make_pair(4, 7));
    for (int row = 5; row <= 23; ++row) {
      EXPECT_EQ(console.row(row, 1, 1) + console.row(row, 80, 80), "\xBA\xBA") << row;
      EXPECT_EQ(console.row(row, 2, 3), "  ") << "text starts at column 4 or later, row " << row;
    }
    EXPECT_EQ(console.row(24, 1, 2), "\xC8\xCD");
    EXPECT_EQ(console.foreground, 7);
  }
}

TEST_F(Preface, BodyRowsColoursAndBlankRows) {
  // Page 1 has no heading, so its body starts at row 6 instead of 7. Row 22 is in no list because
  // the key line stands there.
  struct Page {
    int number;
    const char* heading;  // at row 6, column 6, in 12 on 0
    int firstBody, lastBody;
    std::vector<int> blankRows;
  } pages[] = {
      {1, nullptr, 6, 21, {5, 23}},
      {2, "Principali caratteristiche di 'SCRIVI LOG' :", 7, 21, {5, 23}},
      {3, "Principali caratteristiche di 'STAMPA LOG' :", 7, 19, {5, 20, 21, 23}},
      {4,
       "Principali caratteristiche di 'STAMPA RIEPILOGATIVO' :",
       7,
       9,
       {5, 10, 11, 17, 18, 21, 23}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.number);
    showPage(p.number);
    if (p.heading) {
      std::string heading = p.heading;
      // A text of n characters from column 6 ends at column 5 + n: the 44 characters of page 2 end
      // at column 49.
      EXPECT_EQ(console.row(6, 6, 5 + static_cast<int>(heading.size())), heading);
      EXPECT_EQ(console.colourAt(6, 6), std::make_pair(12, 0));
    }
    for (int row = p.firstBody; row <= p.lastBody; ++row) {
      // Continuation lines begin with a blank, so the whole row is searched for text, while column
      // 4 still has to show the body's colour.
      EXPECT_NE(console.row(row, 4, 79).find_first_not_of(' '), std::string::npos) << row;
      int foreground = console.colourAt(row, 4).first;
      EXPECT_TRUE(foreground == 7 || foreground == 15) << row;
      EXPECT_EQ(console.colourAt(row, 4).second, 0) << row;
    }
    for (int row : p.blankRows) EXPECT_EQ(console.row(row, 2, 79), inside) << row;
  }
}

TEST_F(Preface, NotesStandWhereTheyBelong) {
  showPage(2);
  EXPECT_EQ(console.row(18, 4, 16), "-IMPORTANTE :");
  EXPECT_EQ(console.colourAt(18, 4), std::make_pair(15, 0));
  EXPECT_EQ(console.colourAt(18, 17), std::make_pair(7, 0));
  // The 13 characters of "-IMPORTANTE :" end at column 16 and the note follows with no blank
  // between, so the colour must change exactly at column 17.
  EXPECT_NE(console.row(18, 17, 17), " ");

  showPage(3);
  for (int row : {15, 17}) {
    EXPECT_EQ(console.row(row, 4, 16), "-IMPORTANTE :") << row;
    EXPECT_EQ(console.colourAt(row, 4), std::make_pair(15, 0));
    EXPECT_EQ(console.colourAt(row, 17), std::make_pair(7, 0));
  }
  std::string page3;
  for (int row = 7; row <= 19; ++row) page3 += console.row(row);
  EXPECT_EQ(page3.find("SORT.EXE"), std::string::npos)
      << "no outside sorting program is needed here";
  EXPECT_NE(page3.find(".CPY"), std::string::npos);

  showPage(4);
  EXPECT_NE(console.row(19, 35, 35), " ");
  EXPECT_EQ(console.colourAt(19, 35), std::make_pair(7, 0));
  EXPECT_NE(console.row(20, 45, 45), " ");
  EXPECT_EQ(console.colourAt(20, 45), std::make_pair(12, 0));
  // Together with the characters found at columns 35 and 45, the empty columns before them fix
  // where both closing lines start.
  EXPECT_EQ(console.row(19, 2, 34), std::string(33, ' '));
  EXPECT_EQ(console.row(20, 2, 44), std::string(43, ' '));
}
