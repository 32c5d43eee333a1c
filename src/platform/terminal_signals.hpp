#pragma once

// What the terminal needs when a signal comes. Every signal whose default
// action ends the program gives the terminal back first (its saved modes,
// off the alternate screen): those that dump core still die of themselves,
// the others end with status 128 + signal. SIGTSTP, SIGTTIN and SIGTTOU give
// it back before the program stops, and the screen is drawn again once it
// goes on. SIGPIPE and SIGXFSZ are ignored, so a
// printer command that went away or a file-size limit fails the write
// instead. KILL and STOP cannot be caught: `reset` mends the terminal then.

// Saves the terminal's modes; called before curses changes them.
void saveTerminalModes();
// Keeps the capability (a terminfo name such as "rmcup") to send when the
// terminal is given back.
void addRestoreCapability(const char* name);
// Installs the handlers; a signal ignored by whoever started the program
// (nohup) stays ignored.
void installTerminalSignals();

// Only async-signal-safe calls: it may run in the middle of any curses call.
void giveTerminalBack();
[[noreturn]] void giveTerminalBackAndExit(int status);

// True once after the program went on from a stop of SIGTSTP, SIGTTIN or SIGTTOU:
// the screen must then be drawn anew.
[[nodiscard]] bool takeResumedFromStop();
