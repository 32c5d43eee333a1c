#pragma once

#include <filesystem>

// Removes the temporary files that a copy killed while it wrote left beside
// a contest's files: the program's own names for the files of `base` (the
// contest log's path; ".V05'06'8.DA1.<twelve letters>.tmp" and the like for
// its .BAK, .DA1, .DA2 and .CPY). Each writer holds a lock on its temporary
// file while it writes, so only a file that can be locked at once is
// removed: a print run or an export in another window is never touched.
void removeLeftTemporaries(const std::filesystem::path& base);
