#pragma once

#include "shell/screen.hpp"
#include "support/scripted_console.hpp"

// A Ui over a scripted console, a fake clock and a fresh program state, for
// tests that run real screens: script keys on `console`, run the screen with
// `ui`, then read `console` and `state`.
struct UiFixture {
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
};
