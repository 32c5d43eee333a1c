#pragma once

#include "shell/screen.hpp"

enum class DuplicateAnswer { goOn, abandon };

// Looks the call in hand up among the stored contacts 1 to `lastRecord`,
// passing over `skipRecord` (the record being corrected, or 0). Each match
// asks its question: "S" sets dupeFlag and goes on; "N" clears rows 8-15 and
// dupeFlag and abandons. Never reads past the 600 entries of workedCalls.
DuplicateAnswer checkDuplicate(Ui& ui, long lastRecord, long skipRecord = 0);
