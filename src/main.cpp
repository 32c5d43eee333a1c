#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "app/screen_table.hpp"
#include "platform/clock.hpp"
#include "platform/terminal_check.hpp"
#include "platform/terminal_console.hpp"

int main() {
  if (std::optional<std::string> problem = unusableTerminalText()) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }
  try {
    TerminalConsole console;
    SystemClock clock;
    ProgramState state;
    Ui ui(console, clock, state);
    return runScreens(ui, screenFunction, {Screen::start});
  } catch (const std::exception& error) {
    // The console is gone by now, so the terminal is back and the text shows.
    std::fprintf(stderr, "trafilog: %s\n", error.what());
    return 70;
  }
}
