#include "platform/terminal_console.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/terminal_mapping.hpp"
#include "platform/terminal_signals.hpp"

namespace {

constexpr int minimumRows = 24;
constexpr int escapeDelayMilliseconds = 25;
// How long the rest of a UTF-8 sequence may take before its bytes are read
// as Latin-1.
constexpr int sequenceDelayMilliseconds = 25;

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

// The locale names the terminal's character set, before curses starts: true
// when it is UTF-8. Numbers keep the point whatever the language: Hamlib sets
// LC_NUMERIC to "C" from its worker threads at every open and puts back a
// name it has freed unless it finds "C" there already.
bool takeLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// NO_COLOR set to anything but the empty text asks for no colour at all.
bool coloursWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return (noColour == nullptr || *noColour == '\0') && has_colors();
}

}  // namespace

TerminalConsole::TerminalConsole() {
  bool utf8Locale = takeLocale();
  saveTerminalModes();
  initscr();
  raw();  // Ctrl-C, Ctrl-Z and the like are keys; signals from outside still end the program
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // no look at the keyboard in the middle of every refresh
  set_escdelay(escapeDelayMilliseconds);
  bool colours = coloursWanted();
  // Without start_color curses sends no colour sequence at all, not even
  // the one that resets to the default colours.
  if (colours) start_color();
  picture_.setUp(colours, utf8Locale);
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) addRestoreCapability(name);
  installTerminalSignals();
  // Until curses has been through endwin and back, every cursor move flushes
  // its output: a refresh went out in dozens of writes instead of one.
  endwin();
  refresh();
  clockTimer_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
}

TerminalConsole::~TerminalConsole() {
  picture_.giveCursorBack();
  endwin();
  if (clockTimer_ >= 0) close(clockTimer_);
}

bool TerminalConsole::windowTooSmall() const { return LINES < minimumRows || COLS < screenColumns; }

void TerminalConsole::present() { picture_.show(*this, windowTooSmall()); }

// Reads the rest of the character that the byte begins, waiting a short
// while for each byte it needs; a key code in between ends it early.
void TerminalConsole::readCharacter(int firstByte) {
  typed_ += keyboardBytes_.take(static_cast<unsigned char>(firstByte));
  while (keyboardBytes_.sequenceOpen()) {
    timeout(sequenceDelayMilliseconds);
    int next = getch();
    if (next == ERR || next > 0xFF) {
      typed_ += keyboardBytes_.flush();
      if (next != ERR) ungetch(next);
      return;
    }
    typed_ += keyboardBytes_.take(static_cast<unsigned char>(next));
  }
}

// The key of the first character read; a character that code page 437
// cannot hold is refused with a beep, never dropped in silence.
Key TerminalConsole::nextTypedKey() {
  while (!typed_.empty()) {
    char32_t character = typed_.front();
    typed_.erase(0, 1);
    if (windowTooSmall()) continue;
    Key key = pcKeyOfCharacter(character);
    if (!key.empty()) return key;
    beep();
  }
  return {};
}

// An absolute time on the system clock, cancelled when the clock is set.
bool TerminalConsole::armClockTimer(int milliseconds) {
  if (clockTimer_ < 0 || milliseconds < 0) return false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  long long nanoseconds = now.tv_nsec + 1000000LL * milliseconds;
  itimerspec ring{};
  ring.it_value.tv_sec = now.tv_sec + static_cast<time_t>(nanoseconds / 1000000000LL);
  ring.it_value.tv_nsec = static_cast<long>(nanoseconds % 1000000000LL);
  return timerfd_settime(clockTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &ring,
                         nullptr) == 0;
}

// Sleeps until a key comes or the clock's timer rings, for at most the given
// time; true when it rang (its time came, or the clock was set).
bool TerminalConsole::clockTimerRang(int milliseconds) {
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {clockTimer_, POLLIN, 0}};
  if (poll(waits, 2, milliseconds) <= 0 || !(waits[1].revents & POLLIN)) return false;
  std::uint64_t expirations = 0;
  ssize_t ignored = read(clockTimer_, &expirations, sizeof expirations);  // ECANCELED after a set
  (void)ignored;
  return true;
}

// With endAtClockStep, curses only looks for input (a key it holds already
// included) and the sleep is a poll of the keyboard and the clock's timer.
Key TerminalConsole::waitKey(int milliseconds, bool endAtClockStep) {
  endAtClockStep = endAtClockStep && armClockTimer(milliseconds);
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  int emptyReads = 0;
  for (;;) {
    if (Key key = nextTypedKey(); !key.empty()) return key;
    if (takeResumedFromStop()) redrawAfterStop();
    present();
    int wait = -1;
    if (milliseconds >= 0) {
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
      wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    timeout(endAtClockStep ? 0 : wait);
    errno = 0;
    int code = getch();
    bool waitOver = milliseconds >= 0 && steady_clock::now() >= deadline;
    if (code == ERR) {
      if (errno != EINTR) {
        InputState input = inputState();
        bool endedEarly = milliseconds < 0 || !waitOver;
        if (input == InputState::hungUp) giveTerminalBackAndExit(1);
        emptyReads = endedEarly && input == InputState::waiting ? emptyReads + 1 : 0;
        if (emptyReads >= readsAtEndOfInput) giveTerminalBackAndExit(1);
      }
      if (waitOver || (endAtClockStep && clockTimerRang(wait))) return {};
      continue;
    }
    if (code == KEY_RESIZE) {
      clear();  // curses clears the resized terminal now, not at its next key
      refresh();
      picture_.forget();
    } else if (code <= 0xFF) {
      readCharacter(code);
      continue;
    } else if (!windowTooSmall()) {
      Key key = pcKeyOfCursesCode(code);
      if (!key.empty()) return key;
      beep();
    }
    if (waitOver) return {};
  }
}

// Back from a stop: curses takes the terminal again and clears it, and the
// picture draws every cell anew.
void TerminalConsole::redrawAfterStop() {
  endwin();
  clear();
  refresh();
  picture_.forget();
}

Key TerminalConsole::waitKeyFor(int milliseconds) { return waitKey(milliseconds, false); }

Key TerminalConsole::waitKeyForClock(int milliseconds) { return waitKey(milliseconds, true); }

Key TerminalConsole::pollKey() { return waitKeyFor(0); }

void TerminalConsole::showFor(int milliseconds) {
  present();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TerminalConsole::beep() { ::beep(); }
