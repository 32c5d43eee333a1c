#pragma once

#include "platform/console.hpp"
#include "platform/keyboard_bytes.hpp"
#include "platform/terminal_picture.hpp"

// The console on the terminal, through ncursesw. Only this class sees curses.
//
// The 80x25 grid is shown at the top left of the window. A window of 24 rows
// shows rows 1-24, or rows 2-25 while the cursor is on row 25; a smaller one
// shows a message until it grows; TerminalPicture draws it. Signals give the
// terminal back as terminal_signals.hpp says; a terminal that went away ends
// the program with status 1.
class TerminalConsole final : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Key pollKey() override;
  Key waitKeyFor(int milliseconds) override;
  Key waitKeyForClock(int milliseconds) override;
  void showFor(int milliseconds) override;
  void beep() override;

 private:
  bool windowTooSmall() const;
  void present();
  void redrawAfterStop();
  void readCharacter(int firstByte);
  Key nextTypedKey();
  Key waitKey(int milliseconds, bool endAtClockStep);
  bool armClockTimer(int milliseconds);
  bool clockTimerRang(int milliseconds);

  TerminalPicture picture_;
  KeyboardBytes keyboardBytes_;
  std::u32string typed_;  // characters read but not yet handed on
  // A timer on the system clock that rings at the end of a clock's wait and
  // at once when the clock is set; -1 where the system has none.
  int clockTimer_ = -1;
};
