#include "app/screen_table.hpp"
#include "platform/clock.hpp"
#include "platform/terminal_console.hpp"

int main() {
  TerminalConsole console;
  SystemClock clock;
  ProgramState state;
  Ui ui(console, clock, state);
  return runScreens(ui, screenFunction, {Screen::start});
}
