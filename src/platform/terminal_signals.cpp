#include "platform/terminal_signals.hpp"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <initializer_list>

namespace {

// What a signal handler needs to give the terminal back. A handler can reach
// nothing else, so these are the platform's only file-scope variables; they
// are set once at start-up, before any handler is installed.
termios savedTerminalModes;
bool terminalModesSaved = false;
char restoreSequence[256];
std::size_t restoreSequenceLength = 0;
volatile sig_atomic_t resumedFromStop = 0;

// Default action: end the program (and write no core file).
constexpr int endingSignals[] = {SIGHUP, SIGINT,    SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                 SIGIO,  SIGVTALRM, SIGPROF, SIGPWR,  SIGSTKFLT};
// Default action: end the program with a core file.
constexpr int coreSignals[] = {SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                               SIGFPE,  SIGSEGV, SIGXCPU, SIGSYS};

void onEndingSignal(int signalNumber) { giveTerminalBackAndExit(128 + signalNumber); }

// Dies of its own signal (for a core file and the status a parent sees), but
// not with the terminal left raw: the default action comes once the handler
// returns.
void onCoreSignal(int signalNumber) {
  giveTerminalBack();
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

// The terminal is given back with SIGTTOU blocked (the handler's mask holds
// it), so that a program in the background may set the modes; then the
// program stops as the signal's default would have it.
void onTerminalStop(int) {
  giveTerminalBack();
  raise(SIGSTOP);
  resumedFromStop = 1;
}

void installUnlessIgnored(int signalNumber, const struct sigaction& action) {
  struct sigaction previous {};
  sigaction(signalNumber, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
}

struct sigaction handlerAction(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGTTOU);
  return action;
}

}  // namespace

void saveTerminalModes() { terminalModesSaved = tcgetattr(STDIN_FILENO, &savedTerminalModes) == 0; }

void addRestoreCapability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(text);
  if (restoreSequenceLength + length > sizeof restoreSequence) return;
  std::memcpy(restoreSequence + restoreSequenceLength, text, length);
  restoreSequenceLength += length;
}

void installTerminalSignals() {
  struct sigaction ending = handlerAction(onEndingSignal);
  for (int signalNumber : endingSignals) installUnlessIgnored(signalNumber, ending);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    installUnlessIgnored(signalNumber, ending);
  struct sigaction core = handlerAction(onCoreSignal);
  for (int signalNumber : coreSignals) sigaction(signalNumber, &core, nullptr);
  struct sigaction stop = handlerAction(onTerminalStop);
  // SIGTSTP too, in place of curses' own handler, which would redraw only
  // what curses drew.
  for (int signalNumber : {SIGTSTP, SIGTTIN, SIGTTOU}) installUnlessIgnored(signalNumber, stop);
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

void giveTerminalBack() {
  if (terminalModesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminalModes);
  if (restoreSequenceLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, restoreSequence, restoreSequenceLength);
    (void)ignored;
  }
}

void giveTerminalBackAndExit(int status) {
  giveTerminalBack();
  _exit(status);
}

bool takeResumedFromStop() {
  if (!resumedFromStop) return false;
  resumedFromStop = 0;
  return true;
}
