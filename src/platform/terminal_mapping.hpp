#pragma once

#include "platform/console.hpp"

// How the terminal's keys and colours map onto the PC's, kept apart from the
// terminal itself so that it can be checked without one.

// The key of a curses key code (KEY_UP, KEY_F(1), ...): code 0 and the PC
// scan code, Enter 13 or Backspace 8. An empty key for codes the PC keyboard
// has no key for; the terminal refuses those with a beep.
Key pcKeyOfCursesCode(int code);

// The key of a typed character: its code page 437 byte, with Enter 13 and
// Backspace 8 whatever the terminal sends for them. An empty key for a
// character code page 437 cannot hold.
Key pcKeyOfCharacter(char32_t character);

// The curses colour number of PC colour 0-15. With only eight terminal
// colours the bright half maps to the dark one (shown bold instead).
short cursesColourOfPc(int pcColour, bool sixteenColours);
