#pragma once

#include "platform/console.hpp"

// The console on the terminal, through ncursesw. Only this class sees curses.
class TerminalConsole final : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Key pollKey() override;
  Key waitKeyFor(int milliseconds) override;
  void beep() override;

 private:
  void present();
  Key readKey(int milliseconds);
};
