/*
 * Checks the terminfo entry named by TERM in three steps: the name is set, the entry loads, and it
 * can place the cursor. The first step that fails supplies the message.
 */
#include "platform/terminal_check.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace {

const char* const needed =
    "serve un terminale a schermo intero con il posizionamento del cursore "
    "(per esempio TERM=xterm-256color)";

std::string problem(const std::string& what) { return "trafilog: " + what + ": " + needed; }

bool placesTheCursor() {
  char* text = tigetstr(const_cast<char*>("cup"));
  bool hardCopy = tigetflag(const_cast<char*>("hc")) > 0;
  // tigetstr gives null for a capability the entry lacks and -1 for a name that is no string
  // capability.
  return text != nullptr && text != reinterpret_cast<char*>(-1) && !hardCopy;
}

}  // namespace

std::optional<std::string> unusableTerminalText() {
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') return problem("la variabile TERM non è impostata");
  std::string quoted = std::string("\"") + name + "\"";
  int lookup = 0;
  // With a place to store the result, setupterm returns its failure instead of printing a message
  // and exiting.
  if (setupterm(name, STDOUT_FILENO, &lookup) != OK) {
    return problem(lookup == 1 ? "il terminale " + quoted + " è una telescrivente"
                               : "il terminale " + quoted + " non è conosciuto");
  }
  bool usable = placesTheCursor();
  del_curterm(cur_term);
  if (!usable) return problem("il terminale " + quoted + " non sa posizionare il cursore");
  return std::nullopt;
}
