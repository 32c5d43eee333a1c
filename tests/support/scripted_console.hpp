#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"

// Thrown when a screen asks for a key after the script ran out, so a test
// can never hang.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

// A console fed from a script of keys. Every call that waits for a key with
// a timeout returns "no key" once before the next scripted key, so running
// clocks get redrawn in tests too.
class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;

  // Typed text: each character is one key. Use the helpers below for others.
  void type(const std::string& keys);
  void press(const Key& key) { keys_.push_back(key); }
  void enter() { press("\r"); }
  // Types the text and Enter.
  void line(const std::string& text);

  Key pollKey() override;
  Key waitKeyFor(int milliseconds) override;
  // The script's clock never steps: a wait for the clock is any wait.
  Key waitKeyForClock(int milliseconds) override { return waitKeyFor(milliseconds); }
  void beep() override { ++beeps; }
  // Holds nothing up: it keeps the screen as it was shown and for how long.
  void showFor(int milliseconds) override;

  int beeps = 0;
  struct HeldScreen {
    int milliseconds;
    std::vector<std::string> rows;  // CP437, as row() gives them
  };
  std::vector<HeldScreen> heldScreens;
  std::size_t keysLeft() const { return keys_.size(); }

  // Row r (1-based) as text, CP437 bytes; `from`/`to` are 1-based columns.
  std::string row(int r, int from = 1, int to = screenColumns) const;
  // Row as UTF-8, for readable test messages.
  std::string rowUtf8(int r) const;
  // The whole screen, one UTF-8 row per line.
  std::string screenText() const;
  // Foreground and background of one cell.
  std::pair<int, int> colourAt(int r, int c) const;

 private:
  std::deque<Key> keys_;
  bool idleGiven_ = false;
};

namespace keys {
inline const Key escape = "\x1b";
inline const Key enter = "\r";
inline const Key backspace = "\x08";
inline const Key up = std::string("\0H", 2);
inline const Key f1 = std::string("\0;", 2);
}  // namespace keys

// A clock that shows a set date and time; `advance` moves the time on (the
// date stays). With `tickOnEveryWait` each wait for the next second moves it
// one second on, and each wait for the next minute a minute, as a real wait
// that runs out would.
class FakeClock : public Clock {
 public:
  FakeClock(std::string date = "06-05-2026", std::string time = "14:30:00")
      : date_(std::move(date)), time_(std::move(time)) {}
  void set(std::string date, std::string time) {
    date_ = std::move(date);
    time_ = std::move(time);
  }
  void advance(int seconds);
  std::string dateText() override { return date_; }
  std::string timeText() override { return time_; }
  int millisecondsToNextSecond() override {
    if (tickOnEveryWait) advance(1);
    return 1000;
  }
  int millisecondsToNextMinute() override {
    if (tickOnEveryWait) advance(60);
    return 60000;
  }

  bool tickOnEveryWait = false;

 private:
  std::string date_;
  std::string time_;
};
