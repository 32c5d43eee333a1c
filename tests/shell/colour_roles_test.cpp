/*
 * Checks that a ScopedColour puts a role's colours in force for its lifetime and then restores the
 * pair it found, when nested and when an exception unwinds it. Letters printed between the guards
 * record in their cells which colours applied.
 */
#include "shell/colour_roles.hpp"

#include <gtest/gtest.h>

#include "shell/screen.hpp"
#include "support/ui_fixture.hpp"

namespace {

class ScopedColours : public UiFixture, public ::testing::Test {};

}  // namespace

TEST_F(ScopedColours, PutBackWhateverWasInForceAlsoWhenNestedOrLeftByAThrow) {
  ui.setColour(7, 1);
  {
    const ScopedColour question(ui, Role::question);
    ui.locate(3, 1);
    ui.printText("Q");
    {
      const ScopedColour note(ui, Role::prefaceNote);
      ui.printText("N");
    }
    // The inner guard has ended here, so this letter must get the outer role's pair, not the 7 on
    // 1 set at the start.
    ui.printText("q");
  }
  ui.printText("p");
  EXPECT_EQ(console.colourAt(3, 1), std::make_pair(31, 4));
  EXPECT_EQ(console.colourAt(3, 2), std::make_pair(15, 0));
  EXPECT_EQ(console.colourAt(3, 3), std::make_pair(31, 4));
  EXPECT_EQ(console.colourAt(3, 4), std::make_pair(7, 1));

  // A script that runs out under the guard unwinds through it.
  try {
    const ScopedColour bar(ui, Role::keyBar);
    ui.waitKey();
    FAIL() << "the empty script gave a key";
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(console.foreground, 7);
  EXPECT_EQ(console.background, 1);
}
