#pragma once

#include <curses.h>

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

// The terminfo line-drawing key (acsc: 'l' upper left corner, 'q' horizontal
// line ...) that stands for a code page 437 box or block character where the
// terminal cannot show the character itself; 0 for any other byte. Double
// and single lines alike become the terminal's one kind of line.
char lineDrawingKeyOfCp437(unsigned char byte);

// The attributes that carry on a terminal without colour what the PC's
// colours tell apart: a blinking foreground blinks, a coloured background
// and a warning in blinking red are reverse video, the bright colours (typed
// entries against proposals) are bold, and blue and dark grey, which show
// dark on black ("Restore Dati" no longer open), are dim.
attr_t attributesWithoutColour(int foreground, int background);
