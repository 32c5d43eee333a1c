#pragma once

// Two close-on-exec pipes, or neither: 0, or the error number of the pipe
// that could not be made.
[[nodiscard]] int openTwoPipes(int (&first)[2], int (&second)[2]);
