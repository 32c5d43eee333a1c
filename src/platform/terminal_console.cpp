#include "platform/terminal_console.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>

#include "platform/terminal_mapping.hpp"

namespace {

constexpr int minimumRows = 24;
constexpr int escapeDelayMilliseconds = 25;

// What a signal handler needs to give the terminal back. A handler can reach
// nothing else, so these are the platform's only file-scope variables; they
// are set once at start-up, before any handler is installed.
termios savedTerminalModes;
bool terminalModesSaved = false;
char restoreSequence[256];
std::size_t restoreSequenceLength = 0;

void appendCapability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(text);
  if (restoreSequenceLength + length > sizeof restoreSequence) return;
  std::memcpy(restoreSequence + restoreSequenceLength, text, length);
  restoreSequenceLength += length;
}

// Only async-signal-safe calls: it may run in the middle of any curses call.
void giveTerminalBackAndExit(int status) {
  if (terminalModesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminalModes);
  if (restoreSequenceLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, restoreSequence, restoreSequenceLength);
    (void)ignored;
  }
  _exit(status);
}

void onEndingSignal(int signalNumber) { giveTerminalBackAndExit(128 + signalNumber); }

// A signal ignored by whoever started the program (nohup) stays ignored.
void installEndingSignals() {
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
  }
}

enum class InputState { hungUp, waiting, quiet };

// What the terminal's input looks like after a read that gave no key.
InputState inputState() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return errno == EINTR ? InputState::quiet : InputState::hungUp;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return InputState::hungUp;
  return (input.revents & POLLIN) ? InputState::waiting : InputState::quiet;
}

// Reads in a row that end early with no key although input is waiting mean
// the input is at its end; one such read may be a key that came just then.
constexpr int readsAtEndOfInput = 3;

// Box characters and accented letters need a UTF-8 locale; when the one
// given is not, the terminal is taken to be UTF-8 all the same.
void chooseLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalConsole::TerminalConsole() {
  chooseLocale();
  terminalModesSaved = tcgetattr(STDIN_FILENO, &savedTerminalModes) == 0;
  initscr();
  raw();  // Ctrl-C, Ctrl-Z and the like are keys; signals from outside still end the program
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // no look at the keyboard in the middle of every refresh
  set_escdelay(escapeDelayMilliseconds);
  start_color();
  picture_.setUp();
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
  installEndingSignals();
  // Until curses has been through endwin and back, every cursor move flushes
  // its output: a refresh went out in dozens of writes instead of one.
  endwin();
  refresh();
}

TerminalConsole::~TerminalConsole() { endwin(); }

bool TerminalConsole::windowTooSmall() const { return LINES < minimumRows || COLS < screenColumns; }

void TerminalConsole::present(bool clockRunning) {
  picture_.show(*this, windowTooSmall(), clockRunning);
}

Key TerminalConsole::waitKeyFor(int milliseconds) {
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  int emptyReads = 0;
  for (;;) {
    present(milliseconds >= 0);
    int wait = -1;
    if (milliseconds >= 0) {
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
      wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    timeout(wait);
    wint_t character = 0;
    errno = 0;
    int kind = get_wch(&character);
    bool waitOver = milliseconds >= 0 && steady_clock::now() >= deadline;
    if (kind == ERR) {
      if (errno != EINTR) {
        InputState input = inputState();
        bool endedEarly = milliseconds < 0 || !waitOver;
        if (input == InputState::hungUp) giveTerminalBackAndExit(1);
        emptyReads = endedEarly && input == InputState::waiting ? emptyReads + 1 : 0;
        if (emptyReads >= readsAtEndOfInput) giveTerminalBackAndExit(1);
      }
      if (waitOver) return {};
      continue;
    }
    if (kind == KEY_CODE_YES && character == KEY_RESIZE) {
      picture_.forget();
      clear();
    } else if (!windowTooSmall()) {
      Key key = kind == KEY_CODE_YES ? pcKeyOfCursesCode(static_cast<int>(character))
                                     : pcKeyOfCharacter(static_cast<char32_t>(character));
      if (!key.empty()) return key;
    }
    if (waitOver) return {};
  }
}

Key TerminalConsole::pollKey() { return waitKeyFor(0); }

void TerminalConsole::beep() { ::beep(); }
