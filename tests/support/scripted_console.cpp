/*
 * Plays queued keys to the code under test and reads back the cells it drew, as CP437 or UTF-8
 * text. A fake clock keeps its time as text and does its arithmetic in seconds of the day.
 */
#include "support/scripted_console.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

void ScriptedConsole::type(const std::string& text) {
  for (char c : text) keys_.push_back(Key(1, c));
}

void ScriptedConsole::line(const std::string& text) {
  type(text);
  enter();
}

Key ScriptedConsole::pollKey() {
  if (keys_.empty()) throw ScriptExhausted();
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key ScriptedConsole::waitKeyFor(int milliseconds) {
  // Timed waits alternate: with two keys queued, four of them give no key, the first, no key, the
  // second. A negative time skips the idle answer and clears the flag, so the next timed wait
  // gives no key again.
  if (milliseconds >= 0 && !idleGiven_) {
    idleGiven_ = true;
    return {};
  }
  idleGiven_ = false;
  return pollKey();
}

void ScriptedConsole::showFor(int milliseconds) {
  HeldScreen held{milliseconds, {}};
  for (int r = 1; r <= screenRows; ++r) held.rows.push_back(row(r));
  heldScreens.push_back(held);
}

std::string ScriptedConsole::row(int r, int from, int to) const {
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(cell(r, c).character);
  return text;
}

std::string ScriptedConsole::rowUtf8(int r) const { return utf8OfCp437(row(r)); }

std::string ScriptedConsole::screenText() const {
  std::string text;
  for (int r = 1; r <= screenRows; ++r) text += rowUtf8(r) + "\n";
  return text;
}

std::pair<int, int> ScriptedConsole::colourAt(int r, int c) const {
  return {cell(r, c).foreground, cell(r, c).background};
}

void FakeClock::advance(int seconds) {
  int hours = 0, minutes = 0, secs = 0;
  std::sscanf(time_.c_str(), "%d:%d:%d", &hours, &minutes, &secs);
  int total = ((hours * 60 + minutes) * 60 + secs + seconds) % 86400;
  // The remainder keeps the sign of the total: 00:00:05 moved by -10 gives -5, and adding a day
  // makes it 23:59:55. Forwards, 23:59:50 plus 20 wraps to 00:00:10.
  if (total < 0) total += 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
  time_ = text;
}
