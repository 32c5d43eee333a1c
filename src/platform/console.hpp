#pragma once

#include <array>
#include <cstdint>
#include <string>

// The 80x25 text screen and the keyboard. The grid and the cursor live here so
// that they survive a program-state reset; the shell draws on the grid and an
// implementation shows it (a terminal) or exposes it (tests).
inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

struct Cell {
  unsigned char character = ' ';  // code page 437
  std::uint8_t foreground = 7;    // 0-15, +16 blinking
  std::uint8_t background = 0;    // 0-15; only the low three bits are shown
  bool operator==(const Cell&) const = default;
};

// A key is one character, or code 0 followed by the PC scan code for keys
// without a character (arrows, function keys). Esc is 27, Enter 13,
// Backspace 8. An empty key means none was waiting.
using Key = std::string;

class Console {
 public:
  virtual ~Console() = default;

  // Rows and columns are 1-based.
  Cell& cell(int row, int column) { return cells_[index(row, column)]; }
  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }

  // Moves rows 2-25 up by one and blanks row 25 in the given background.
  void scrollUp(std::uint8_t background);

  int cursorRow = 1;
  int cursorColumn = 1;
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  // Off while a screen waits for a key with no field to type in.
  bool cursorShown = true;
  // The cells of a clock that the screen redraws while it waits, all of one
  // colour; none when `length` is 0. An idle terminal spends its bytes there.
  struct ClockPlace {
    int row = 0;
    int column = 0;
    int length = 0;
  };
  ClockPlace runningClock;

  // Returns the key waiting, or an empty key at once.
  virtual Key pollKey() = 0;
  // Shows the grid and waits for a key for at most the given time; a negative
  // time waits without limit. Returns an empty key on timeout.
  virtual Key waitKeyFor(int milliseconds) = 0;
  // The same, for a screen that shows the time: the wait also ends, with an
  // empty key, as soon as the system clock is set, so that a clock drawn
  // once a minute follows a step of the time at once.
  virtual Key waitKeyForClock(int milliseconds) = 0;
  // Shows the grid and holds it for the given time; keys typed meanwhile
  // stay waiting.
  virtual void showFor(int milliseconds) = 0;
  virtual void beep() = 0;

 private:
  static int index(int row, int column) { return (row - 1) * screenColumns + (column - 1); }
  std::array<Cell, screenRows * screenColumns> cells_{};
};

// Hides the cursor while it lives.
class HiddenCursor {
 public:
  explicit HiddenCursor(Console& console) : console_(console) { console_.cursorShown = false; }
  ~HiddenCursor() { console_.cursorShown = true; }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;

 private:
  Console& console_;
};

// Marks where the screen keeps its running clock while it lives.
class RunningClock {
 public:
  RunningClock(Console& console, int row, int column, int length) : console_(console) {
    console_.runningClock = {row, column, length};
  }
  ~RunningClock() { console_.runningClock = {}; }
  RunningClock(const RunningClock&) = delete;
  RunningClock& operator=(const RunningClock&) = delete;

 private:
  Console& console_;
};
