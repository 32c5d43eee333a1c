#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// "IMMISSIONE DATI PERSONALI": load a stored operator data file or type new
// data and store them; either way it goes on to the review.
Next enterOperatorData(Ui& ui, int stage);

// Lists the ".PER" files of the current directory from a listing in memory,
// one a row from the cursor's row at column 3, pausing when rows 4 to 22 are
// full and more follow; deletes a "DIR.DAT" left by the summary dialog, as
// the listing file it stands for is deleted after use.
void listOperatorFiles(Ui& ui);

// Whether a typed text may be stored in a text file: a comma would split it
// when the file is read back.
[[nodiscard]] bool isStorableText(const std::string& answer);
