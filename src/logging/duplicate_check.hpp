#pragma once

#include <string_view>

#include "shell/screen.hpp"

enum class DuplicateAnswer { goOn, abandon };

// Looks `call` (10 characters) up among the stored contacts 1 to
// `lastRecord`, passing over `skipRecord` (the record being corrected, or 0).
// Each match asks its question: "S" sets dupeFlag and goes on; "N" clears
// rows 8-15 and dupeFlag and abandons. Never reads past the 600 entries of
// workedCalls.
[[nodiscard]] DuplicateAnswer checkDuplicate(Ui& ui, std::string_view call, long lastRecord,
                                             long skipRecord = 0);
