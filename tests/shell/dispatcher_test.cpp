#include "shell/dispatcher.hpp"

#include <gtest/gtest.h>

#include "platform/fatal_stop.hpp"
#include "support/ui_fixture.hpp"

namespace {

class Dispatcher : public UiFixture, public ::testing::Test {};

// A chain of screens: start counts its stages up to three, then the menu
// ends the program.
Next countingStart(Ui& ui, int stage) {
  ui.state.utcOffsetHours = stage + 1;
  if (stage < 2) return {Screen::start, stage + 1};
  return {Screen::mainMenu};
}

Next endingMenu(Ui&, int) { return {Screen::exitProgram}; }

Next failingScreen(Ui&, int) { throw FatalStop("Disco pieno"); }

Next exhaustedScreen(Ui&, int) { throw std::bad_alloc(); }

// The chain's table: start, then the menu; any other screen fails.
const ScreenEntry& chain(Screen screen) {
  static const ScreenEntry start{Screen::start, countingStart, "prefazione"};
  static const ScreenEntry menu{Screen::mainMenu, endingMenu, "menu principale"};
  static const ScreenEntry failing{Screen::qsoEntry, failingScreen, "input QSO"};
  return screen == Screen::start ? start : screen == Screen::mainMenu ? menu : failing;
}

const ScreenEntry& exhausted(Screen) {
  static const ScreenEntry index{Screen::index, exhaustedScreen, "indice"};
  return index;
}

}  // namespace

TEST_F(Dispatcher, RunsScreensUntilTheProgramEnds) {
  EXPECT_EQ(runScreens(ui, chain, {Screen::start}), 0);
  EXPECT_EQ(state.utcOffsetHours, 3);
  EXPECT_EQ(console.beeps, 0);
}

TEST_F(Dispatcher, FatalStopShowsTextAndPlaceWaitsForAKeyAndFails) {
  ui.locate(10, 20);
  console.press(keys::up);
  EXPECT_NE(runScreens(ui, chain, {Screen::qsoEntry}), 0);
  EXPECT_EQ(console.keysLeft(), 0u);
  // The place is the screen's Italian name, never the failing operation.
  EXPECT_EQ(console.row(11), "Disco pieno in input QSO" + std::string(56, ' '));
  EXPECT_EQ(console.row(12, 1, 40), "Premere un tasto per tornare al sistema ");
  EXPECT_EQ(console.row(10, 1, 19), std::string(19, ' '));
}

// Wherever the cursor stands, the stop's rows stay above the frame's bottom
// row (24) and nothing scrolls; the status of an ending screen is its stage.
TEST_F(Dispatcher, FatalStopNeverScrollsNorWritesOverTheFramesBottomRow) {
  const struct {
    int cursorRow;
    int textRow;
  } cases[] = {{10, 11}, {22, 22}, {23, 22}, {25, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cursorRow);
    ui.clearScreen();
    ui.drawFrame();
    const std::string top = console.row(1), bottom = console.row(24);
    ui.locate(c.cursorRow, 5);
    console.press(keys::up);
    EXPECT_EQ(runScreens(ui, chain, {Screen::qsoEntry}), 1);
    EXPECT_EQ(console.row(c.textRow, 1, 24), "Disco pieno in input QSO");
    EXPECT_EQ(console.row(c.textRow + 1, 1, 39), "Premere un tasto per tornare al sistema");
    EXPECT_EQ(console.row(1), top) << "nothing scrolled";
    EXPECT_EQ(console.row(24), bottom);
  }
}

TEST_F(Dispatcher, TheStageOfTheEndIsTheExitStatus) {
  static const ScreenEntry ending{Screen::mainMenu,
                                  [](Ui&, int) -> Next {
                                    return {Screen::exitProgram, 2};
                                  },
                                  "menu principale"};
  EXPECT_EQ(runScreens(ui, [](Screen) -> const ScreenEntry& { return ending; }, {Screen::mainMenu}),
            2);
}

// Running out of memory is a fatal stop too, with its own text and the name
// of the screen where it happened, rather than an abort that leaves the terminal raw.
TEST_F(Dispatcher, OutOfMemoryIsTheFatalStopMemoriaEsaurita) {
  console.press("x");
  EXPECT_NE(runScreens(ui, exhausted, {Screen::index}), 0);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_NE(console.screenText().find("Memoria esaurita in indice"), std::string::npos)
      << console.screenText();
  EXPECT_NE(console.screenText().find("Premere un tasto per tornare al sistema"),
            std::string::npos);
}
