/*
 * Runs the whole print setup dialog with scripted answers and checks the stored fields, the
 * contest base name, the beeps and the screen. Answers holds one acceptable reply to each
 * question, run types them all in the order in which the dialog asks, and a test replaces only the
 * replies it is about. A refused reply beeps once and is asked for again, so refused ones are
 * listed before the one that is taken. Tests about rewriting the screen use WatchedConsole to
 * blank or inspect cells between two keys.
 */
#include "printing/print_log_setup.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

// A console that can touch the screen just before it hands over a chosen
// key, to see what a screen writes again after that key.
class WatchedConsole : public ScriptedConsole {
 public:
  Key pollKey() override {
    Key key = ScriptedConsole::pollKey();
    // The hook may be unset, and calling an empty std::function would throw.
    if (onKey) onKey(key, *this);
    return key;
  }
  std::function<void(const Key&, Console&)> onKey;
};

// The answers of one dialog; each test changes the ones it is about.
struct Answers {
  // Plain strings are keys taken one by one without Enter, while each element of a vector is a
  // line ended by Enter.
  Key printer = "L";
  std::vector<std::string> call = {"ik2abc"};
  std::vector<std::string> locator = {"jn63"};
  std::string scope = "I";
  std::vector<std::string> day = {"5"};
  std::vector<std::string> month = {"11"};
  std::vector<std::string> year = {"1996"};
  std::string band = "V";
  std::string station = "P";
  std::vector<std::string> category = {"SO"};
  std::vector<std::string> others = {"/"};
  std::vector<std::string> countries = {"7"};
  std::string confirm = "S";
};

class PrintLogSetup : public ::testing::Test {
 protected:
  Next run(const Answers& a) {
    // All keys are queued before the dialog starts, so their order here must follow the order of
    // its questions. A question added or moved there has to be added or moved here too.
    console.type(a.printer);
    for (const auto* list : {&a.call, &a.locator}) {
      for (const std::string& line : *list) console.line(line);
    }
    console.type(a.scope);
    for (const auto* list : {&a.day, &a.month, &a.year}) {
      for (const std::string& line : *list) console.line(line);
    }
    console.type(a.band + a.station);
    for (const auto* list : {&a.category, &a.others, &a.countries}) {
      for (const std::string& line : *list) console.line(line);
    }
    console.type(a.confirm);
    Next next = printLogSetup(ui, 0);
    // A key left over means that a reply was taken earlier than the test expected. The opposite
    // case, too few keys, ends in ScriptExhausted.
    EXPECT_EQ(console.keysLeft(), 0u);
    return next;
  }
  const LogPrintSetup& setup() const { return state.printSetup; }

  TempDir dir;
  WatchedConsole console;
  // The month comes first in this date: empty answers give day 05 and month 06, GIUGNO.
  FakeClock clock{"06-05-2026", "14:30:00"};
  ProgramState state;
  Ui ui{console, clock, state};
};

TEST_F(PrintLogSetup, AWholeDialogFillsEveryFieldInItsForm) {
  Next next = run(Answers{});
  EXPECT_EQ(next.screen, Screen::enterOperatorData);
  EXPECT_EQ(console.beeps, 0);
  EXPECT_EQ(setup().emphasisOn, "");
  EXPECT_EQ(setup().emphasisOff, "");
  // Text fields are stored in upper case and filled with blanks to a fixed width, 10 for the call
  // and 6 for the locator.
  EXPECT_EQ(setup().sheetCall, "IK2ABC    ");
  EXPECT_EQ(setup().sheetLocator, "JN63  ");
  EXPECT_EQ(setup().contestScope, "INTERNAZIONALE ");
  EXPECT_EQ(setup().dayText, "05");
  EXPECT_EQ(setup().startDayNumber, 5);
  EXPECT_EQ(setup().monthText, "11");
  EXPECT_EQ(setup().monthName, "NOVEMBRE ");
  EXPECT_EQ(setup().yearText, "1996");
  EXPECT_EQ(setup().sheetBand, "VHF");
  EXPECT_EQ(setup().stationKind, "PORTABLE");
  EXPECT_EQ(setup().sheetCategory, "SO");
  // A slash means no other operators and is stored as this mark, not as typed.
  EXPECT_EQ(setup().otherOperators, "  ###");
  EXPECT_EQ(setup().operatorMode, "SINGLE");
  // Right-aligned in four characters, unlike the call and the locator, which are filled on the
  // right.
  EXPECT_EQ(setup().countries, "   7");
  // Built from the band letter, the two-digit day and month, and the last digit of the year: V,
  // 05, 11 and the 6 of 1996.
  EXPECT_EQ(state.contestBaseName, "V05'11'6");
  ASSERT_NE(state.printer, nullptr);
  EXPECT_EQ(state.printTarget, state.printer.get());

  EXPECT_EQ(console.row(2, 32, 41), "STAMPA LOG");
  EXPECT_EQ(console.row(2, 45, 47), "VHF");
  EXPECT_EQ(console.colourAt(2, 45), std::make_pair(30, 0));
  // The screen keeps the call as it was typed; only the stored field is in upper case.
  EXPECT_EQ(console.row(6, 3, 41), "Call                           ? ik2abc");
  // The typed 5 is replaced on the screen by its two-digit form, as the month number is by the
  // month's name two lines below.
  EXPECT_EQ(console.row(10, 3, 38), "Giorno            ( gg )       05   ");
  EXPECT_EQ(console.colourAt(10, 34), std::make_pair(4, 0));
  EXPECT_EQ(console.row(11, 34, 42), "NOVEMBRE ");
  EXPECT_EQ(console.row(12, 34, 42), "1996     ");
  EXPECT_EQ(console.row(19, 3, 25), "Nr. Paesi collegati :? ");
  EXPECT_EQ(console.row(21, 5, 15), "  TUTTO OK ");
  EXPECT_EQ(console.colourAt(21, 5), std::make_pair(0, 7));
  EXPECT_EQ(console.row(23, 5, 21), "    [S/N]      ? ");
}

TEST_F(PrintLogSetup, PrinterKindTakesLAndAInEitherCase) {
  struct Case {
    Key keys;
    // In the cases the escape byte and the letter after it are separate literals, because a hex
    // escape takes in every hex digit that follows: written as one, the E or F would become part
    // of the number.
    const char* on;
    const char* off;
    int beeps;
  } cases[] = {{"L", "", "", 0},
               {"a",
                "\x1b"
                "E",
                "\x1b"
                "F",
                0},
               {"xA",
                "\x1b"
                "E",
                "\x1b"
                "F",
                1},
               {"i l", "", "", 2}};
  // Keys before the accepted one count as beeps: in "i l" the i and the blank are refused, then l
  // is taken, which makes two.
  for (const Case& c : cases) {
    // A fresh state for each case, so that a field left over from the case before cannot make this
    // one pass. The console lives on, hence the beeps are set back as well.
    state = ProgramState{};
    console.beeps = 0;
    Answers a;
    a.printer = c.keys;
    run(a);
    EXPECT_EQ(setup().emphasisOn, c.on) << c.keys;
    EXPECT_EQ(setup().emphasisOff, c.off) << c.keys;
    EXPECT_EQ(console.beeps, c.beeps) << c.keys;
  }
}

TEST_F(PrintLogSetup, CallAndLocatorFormsAndRefusals) {
  // A call or locator of two characters is taken without a beep but stored as blanks, and a long
  // one is cut: 13 characters to 10, 8 to 6. Enclosing quotes are dropped. A comma inside them is
  // refused in the call but kept in the locator, so the last case beeps once.
  struct Case {
    std::vector<std::string> call;
    std::vector<std::string> locator;
    const char* sheetCall;
    const char* sheetLocator;
    int beeps;
  } cases[] = {
      {{""}, {""}, "          ", "      ", 0},
      {{"ab"}, {"jn"}, "          ", "      ", 0},
      {{"i1abcdefghijk"}, {"jn63ab12"}, "I1ABCDEFGH", "JN63AB", 0},
      // A quoted comma would split the call in the log summary file.
      {{"\"IK2A,B\"", "ik2abc"}, {"\"jn,63\""}, "IK2ABC    ", "JN,63 ", 1},
  };
  for (const Case& c : cases) {
    state = ProgramState{};
    console.beeps = 0;
    Answers a;
    a.call = c.call;
    a.locator = c.locator;
    run(a);
    EXPECT_EQ(setup().sheetCall, c.sheetCall) << c.call[0];
    EXPECT_EQ(setup().sheetLocator, c.sheetLocator) << c.locator[0];
    EXPECT_EQ(console.beeps, c.beeps) << c.call[0];
  }
}

TEST_F(PrintLogSetup, ContestTypeAcceptsUpperCaseOnly) {
  Answers a;
  // The i and the X are refused, then N is taken: two beeps.
  a.scope = "iXN";
  run(a);
  EXPECT_EQ(setup().contestScope, "NAZIONALE      ");
  EXPECT_EQ(console.beeps, 2);
}

TEST_F(PrintLogSetup, StartDateAnswersAndTheContestBaseName) {
  struct Case {
    // Years from 1990 to 2099 are taken, and 1989 and 2100, just outside, are refused. Month 13 is
    // not refused: its name stays blank and the number still goes into the base name. In the last
    // case three days, one month and one year are refused, which makes five beeps.
    std::vector<std::string> day, month, year;
    const char* dayText;
    int dayNumber;
    const char* monthName;
    const char* yearText;
    // Only the last digit of the year is kept, so 1990, 2000 and 2010 all end the name in 0.
    const char* baseName;
    int beeps;
  } cases[] = {
      {{"5"}, {"3"}, {"1996"}, "05", 5, "MARZO    ", "1996", "V05'03'6", 0},
      // Empty answers take the system date, 6 May 2026.
      {{""}, {""}, {""}, "05", 5, "GIUGNO   ", "2026", "V05'06'6", 0},
      {{"12"}, {"13"}, {"1990"}, "12", 12, "         ", "1990", "V12'13'0", 0},
      // A third character would make a name longer than any file name can be,
      // and a year whose four characters end in a blank would end the name in
      // one: both are refused like a year out of range.
      {{"123", "12"}, {"130", "13"}, {"2e3", "2000"}, "12", 12, "         ", "2000", "V12'13'0", 3},
      {{"12"}, {"06"}, {"1989", "2100", "2010"}, "12", 12, "GIUGNO   ", "2010", "V12'06'0", 2},
      {{"12"}, {"06"}, {"2099"}, "12", 12, "GIUGNO   ", "2099", "V12'06'9", 0},
      {{"12"}, {"06"}, {"2011"}, "12", 12, "GIUGNO   ", "2011", "V12'06'1", 0},
      // Answers that would lead the file names out of the drive's directory.
      {{"1/", "..\\", "a:", "12"},
       {"0/", "06"},
       {"1996/", "1996"},
       "12",
       12,
       "GIUGNO   ",
       "1996",
       "V12'06'6",
       5},
  };
  for (const Case& c : cases) {
    state = ProgramState{};
    console.beeps = 0;
    Answers a;
    a.day = c.day;
    a.month = c.month;
    a.year = c.year;
    run(a);
    EXPECT_EQ(setup().dayText, c.dayText) << c.baseName;
    EXPECT_EQ(setup().startDayNumber, c.dayNumber) << c.baseName;
    EXPECT_EQ(setup().monthName, c.monthName) << c.baseName;
    EXPECT_EQ(setup().yearText, c.yearText) << c.baseName;
    EXPECT_EQ(state.contestBaseName, c.baseName);
    EXPECT_EQ(console.beeps, c.beeps) << c.baseName;
  }
}

TEST_F(PrintLogSetup, RefusedYearWritesTheQuestionAgain) {
  Answers a;
  a.year = {"1989", "2000"};
  // Enter ends the call, the locator, the day, the month and then the refused year. The keys for
  // printer and contest type come without one and do not count.
  int enters = 0;
  console.onKey = [&enters](const Key& key, Console& screen) {
    // The fifth Enter ends the refused year: blank its row, so that only a
    // question written again shows there afterwards.
    if (key == keys::enter && ++enters == 5) {
      for (int column = 3; column <= 60; ++column) screen.cell(12, column).character = ' ';
    }
  };
  run(a);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(setup().yearText, "2000");
  // Columns 3 to 33 hold the question alone; the answer starts at column 34.
  EXPECT_EQ(console.row(12, 3, 33), "Anno              (aaaa)       ");
}

TEST_F(PrintLogSetup, BandAndStationRefusalsShowTheBandTitleAgain) {
  Answers a;
  // Two bands and three stations are refused before the capital letters are taken, five beeps in
  // all.
  a.band = "vuU";
  a.station = "fpxF";
  int titleWipes = 0;
  console.onKey = [&titleWipes](const Key& key, Console& screen) {
    // No other reply in this run holds a small f, p or x, so three wipes mean that each refused
    // station key was seen. The last wipe comes at x, and the title found at the end must have
    // been written after it.
    if (key == "f" || key == "p" || key == "x") {
      for (int column = 45; column <= 47; ++column) screen.cell(2, column).character = ' ';
      ++titleWipes;
    }
  };
  run(a);
  EXPECT_EQ(titleWipes, 3);
  EXPECT_EQ(console.beeps, 5);
  EXPECT_EQ(setup().sheetBand, "UHF");
  EXPECT_EQ(setup().stationKind, "FIXED   ");
  EXPECT_EQ(state.contestBaseName, "U05'11'6");
  EXPECT_EQ(console.row(2, 45, 47), "UHF");
  EXPECT_EQ(console.row(14, 3, 34), "Fixed/Portable         [F/P]   F");
}

TEST_F(PrintLogSetup, CategoryOtherOperatorsAndCountries) {
  struct Case {
    // An empty category is refused, but empty operators and countries are taken, the latter as
    // four blanks. Four digits just fit. In the last case the quoted comma among the operators,
    // the five digits and the quoted comma among the countries are refused, hence three beeps.
    std::vector<std::string> category, others, countries;
    const char* otherOperators;
    const char* mode;
    const char* countriesText;
    int beeps;
  } cases[] = {
      {{"", "SO"}, {"/"}, {"7"}, "  ###", "SINGLE", "   7", 1},
      {{"Multi"}, {""}, {""}, "", "MULTI ", "    ", 0},
      {{"M"}, {"IK2XYZ IK2QQQ"}, {"1234"}, "IK2XYZ IK2QQQ", "MULTI ", "1234", 0},
      {{"M"},
       {"\"IK2XYZ,IK2QQQ\"", "IK2XYZ"},
       {"12345", "\"1,2\"", "12"},
       "IK2XYZ",
       "MULTI ",
       "  12",
       3},
  };
  for (const Case& c : cases) {
    state = ProgramState{};
    console.beeps = 0;
    Answers a;
    a.category = c.category;
    a.others = c.others;
    a.countries = c.countries;
    run(a);
    // The last line typed is the accepted one, and the category is stored just as typed.
    EXPECT_EQ(setup().sheetCategory, c.category.back());
    EXPECT_EQ(setup().otherOperators, c.otherOperators);
    EXPECT_EQ(setup().operatorMode, c.mode);
    EXPECT_EQ(setup().countries, c.countriesText);
    EXPECT_EQ(console.beeps, c.beeps) << c.otherOperators;
  }
}

TEST_F(PrintLogSetup, RefusedCountriesBlankTheirRow) {
  Answers a;
  a.countries = {"123456", "9"};
  console.onKey = [](const Key& key, Console& screen) {
    // The answer starts at column 26, so the 5 of the refused 123456 stood in column 30 and must
    // be gone before the 9 is taken. The two 9s of 1996 meet this check as well, long before the
    // countries are asked for.
    if (key == "9") {
      EXPECT_EQ(screen.cell(19, 30).character, ' ');
    }
  };
  run(a);
  EXPECT_EQ(console.row(19, 3, 30), "Nr. Paesi collegati :? 9    ");
}

TEST_F(PrintLogSetup, NoAtTheConfirmationClearsEverythingAndRestarts) {
  Answers a;
  // The x is refused with a beep, then n is taken in lower case.
  a.confirm = "xn";
  Next next = run(a);
  EXPECT_EQ(next.screen, Screen::start);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(state.printer, nullptr);
  // The target must be emptied along with the printer, or it would point at an object that is
  // gone.
  EXPECT_EQ(state.printTarget, nullptr);
  EXPECT_EQ(state.printSetup.sheetCall, "");
  EXPECT_EQ(state.contestBaseName, "");
}

TEST_F(PrintLogSetup, TheWholeDialogAtItsConfirmation) {
  Answers answers;
  // Without a last key the dialog stops at its confirmation, with all its answers still on the
  // screen. The exception also leaves run before its check for unused keys.
  answers.confirm = "";
  EXPECT_THROW(run(answers), ScriptExhausted);
  // Day and month show in their stored forms, call and locator as typed, and the last two digits
  // of the year stand again beside it.
  EXPECT_TRUE(screenIs(console, framed(R"(
                              STAMPA LOG   VHF


 Call                           ? ik2abc
 Locator                        ? jn63

 Contest    (Int/Naz)    [I/N]  I
 Giorno            ( gg )       05
 Mese              ( mm )       NOVEMBRE
 Anno              (aaaa)       1996     96
 V-U-S(.hf)                     V
 Fixed/Portable         [F/P]   P
 Category                       ? SO
 Altri Operatori :
        (se NO digitare  / )    ? /

 Nr. Paesi collegati :? 7

     TUTTO OK

       [S/N]      ?
)")));
}

}  // namespace
