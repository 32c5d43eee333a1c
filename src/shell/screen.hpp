#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/station.hpp"
#include "shell/colour_roles.hpp"
#include "state/program_state.hpp"

// The screen and keyboard operations every screen is described with, over
// one console, one clock and the program state. Rows and columns are
// 1-based; texts are code page 437 (pass non-ASCII literals through cp437()).
class Ui {
 public:
  Ui(Console& console, Clock& clock, ProgramState& programState)
      : console_(console), clock_(clock), state(programState) {}

  Console& console() { return console_; }
  Clock& clock() { return clock_; }

  void locate(int row, int column);
  void setColour(int foreground, int background);
  void setColour(Role role);
  void printText(std::string_view text);
  // numberText of the value and one blank.
  void printNumber(float value);
  void printLine(std::string_view text = {});

  // Line input with the prompt and "? ". The entry stays on its row up to
  // column 79; a refused line is replaced by "Ricominciare da capo" there and
  // typed anew. A proposal shown under the entry's first proposalWidth cells
  // is erased by the first key typed.
  std::string readLine(std::string_view prompt, int proposalWidth = 0);
  // The same, telling `edited` the line as it stands after each key that
  // changes it; what `edited` draws leaves the cursor and colours as they
  // were.
  using LineWatcher = std::function<void(std::string_view)>;
  std::string readLine(std::string_view prompt, const LineWatcher& edited);
  float readNumber(std::string_view prompt, int proposalWidth = 0);

  // Waits for a key and returns it upper-cased.
  Key waitKey();
  // Waits for a key and returns it as typed.
  Key readKey();
  // The key waiting, or an empty key at once.
  Key pollKey();
  // Waits for a key until the clock's next second, for screens that redraw
  // a running clock between polls; an empty key when the second passed.
  Key pollKeyUntilNextSecond();
  // The same for a clock of hours and minutes, until the next minute or a
  // step of the system clock.
  Key pollKeyUntilNextMinute();
  void beep();
  // Shows the screen as it stands for a while, reading no key.
  void showFor(int milliseconds);

  void clearScreen();
  void clearRows(int firstRow, int lastRow);
  void drawFrame();
  // Blanks that clear a row inside the frame from column 3: 75 of them.
  static constexpr std::string_view blankLine =
      "                                                                           ";

 private:
  void putCharacter(unsigned char character);
  void newRow();
  struct EntryField {
    int row = 1;
    int column = 1;
    int width = 1;
    int shown = 0;  // cells from column on that the echo, proposal or refusal fill
    bool refusalShown = false;
  };
  EntryField startField(int proposalWidth);
  void showInField(EntryField& field, std::string_view text);
  void echoLine(EntryField& field, const std::string& line);
  void refuseLine(EntryField& field);
  std::string editLine(EntryField& field);
  void tellEdited(const std::string& line);
  const LineWatcher* edited_ = nullptr;

  Console& console_;
  Clock& clock_;

 public:
  ProgramState& state;
  // The rotator and the radio, when the program was started with them set.
  Station* station = nullptr;
};

// Sets a role's colours and, when the scope ends, puts back the colours in
// force before it, whatever they were.
class ScopedColour {
 public:
  ScopedColour(Ui& ui, Role role);
  ~ScopedColour();
  ScopedColour(const ScopedColour&) = delete;
  ScopedColour& operator=(const ScopedColour&) = delete;

 private:
  Ui& ui_;
  Colours previous_;
};

// The shared pause: "Premi un tasto per proseguire" at row 22 and any key,
// or the key that `waitForKey` waits for when given.
void pressKeyPause(Ui& ui, const std::function<void()>& waitForKey = {});

// An accepted answer rewritten as it is kept (930 as 0930, a long call cut to
// its width) from the entry's first column, over what was typed or scrolled:
// the rest of the row up to column 79 is blanked. In the colours in force.
void showStoredAnswer(Ui& ui, int row, int column, std::string_view value);

// Waits until one of the single-character keys is pressed (keys in upper
// case, as waitKey gives them) and returns it; any other key beeps and waits
// again, with nothing redrawn.
Key waitKeyAmong(Ui& ui, std::string_view keys);

inline constexpr int maxLineLength = 255;

// The frame's texts: the version on row 3 from column 3 (25 characters), the
// credit on row 4 from column 68 (9 characters).
inline constexpr std::string_view frameVersionText = " Versione 1.0  dic. 2026 ";
inline constexpr std::string_view frameCreditText = "per Linux";
