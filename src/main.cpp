/*
 * Answers the command line, checks the station settings and the terminal, then runs the screens
 * until they return a status. The checks come before the console is created, so their messages go
 * to an ordinary terminal and each has its own exit status.
 */
#include <cstddef>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "app/command_line.hpp"
#include "app/screen_table.hpp"
#include "platform/clock.hpp"
#include "platform/mirror_log.hpp"
#include "platform/station.hpp"
#include "platform/terminal_check.hpp"
#include "platform/terminal_console.hpp"

int main(int argc, char** argv) {
  if (std::optional<CommandLineAnswer> answer = commandLineAnswer({argv + 1, argv + argc})) {
    std::fputs(answer->standardOutput.c_str(), stdout);
    std::fputs(answer->standardError.c_str(), stderr);
    return answer->status;
  }
  auto station = stationFromEnvironment();
  if (auto* problem = std::get_if<std::string>(&station)) {
    std::fprintf(stderr, "trafilog: %s\n", problem->c_str());
    return 2;
  }
  if (std::optional<std::string> problem = unusableTerminalText()) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }
  // Stays the exit status when an exception ends the run before runScreens returns.
  int status = 70;
  try {
    TerminalConsole console;
    SystemClock clock;
    ProgramState state;
    Ui ui(console, clock, state);
    // Points into the variant declared outside the try block, which therefore outlives the Ui.
    ui.station = &std::get<Station>(station);
    status = runScreens(ui, screenEntry, {Screen::start});
  } catch (const std::exception& error) {
    // The console is gone by now, so the terminal is back and the text shows.
    std::fprintf(stderr, "trafilog: %s\n", error.what());
  }
  // Reached after a normal end and after a caught exception alike.
  if (std::size_t left = mirrorRecordsLeft())
    std::fprintf(stderr, "trafilog: copia di sicurezza non riuscita, %zu QSO non scritti\n", left);
  return status;
}
