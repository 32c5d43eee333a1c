#include "shell/screen_text.hpp"

#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "support/ui_fixture.hpp"

namespace {

std::pair<int, int> pairOf(Role role) {
  return {coloursOf(role).foreground, coloursOf(role).background};
}

// A text left to the colours in force takes those of the call, not those of
// the text before it; after the texts the colours of the call are back and
// the cursor stands after the last text.
TEST(ShowTexts, EachTextInItsColoursAndTheColoursOfTheCallAfterThem) {
  UiFixture fixture;
  Ui& ui = fixture.ui;
  ui.setColour(Role::panelLabel);
  const ScreenText texts[] = {
      {3, 5, Role::keyBar, "÷ uno"},
      {4, 7, coloursInForce, "due"},
      {6, 78, Role::highlight, "tre"},
  };
  showTexts(ui, texts);
  const ScriptedConsole& console = fixture.console;
  EXPECT_EQ(console.row(3, 5, 9), cp437("÷ uno"));
  EXPECT_EQ(console.row(4, 7, 9), "due");
  EXPECT_EQ(console.row(6, 78, 80), "tre");
  EXPECT_EQ(console.colourAt(3, 5), pairOf(Role::keyBar));
  EXPECT_EQ(console.colourAt(4, 9), pairOf(Role::panelLabel));
  EXPECT_EQ(console.colourAt(6, 80), pairOf(Role::highlight));
  EXPECT_EQ(std::make_pair(int{console.foreground}, int{console.background}),
            pairOf(Role::panelLabel));
  EXPECT_EQ(console.cursorRow, 6);
  EXPECT_EQ(console.cursorColumn, 81);
}

}  // namespace
