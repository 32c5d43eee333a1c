#pragma once

#include <optional>
#include <string>

// Why the terminal named by TERM cannot show the full-screen program, as one
// Italian line (UTF-8) for standard error; nothing when it can. It is asked
// before curses draws anything: curses would either stop with its own
// English message or draw blind on a terminal that cannot place the cursor.
std::optional<std::string> unusableTerminalText();
