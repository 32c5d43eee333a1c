#pragma once

// Whether a frequency lies in the bands of a contest's range letter: "V"
// 50-54, 70-70.5 and 144-146 MHz; "U" 430-440, 1240-1300 and 2300-2450 MHz;
// "S" 3300-3500, 5650-5850, 10000-10500 and 24000-24250 MHz, and 47 GHz and
// up, for which the set-up has no letter of their own.
[[nodiscard]] bool inContestBands(char bandLetter, double hertz);
