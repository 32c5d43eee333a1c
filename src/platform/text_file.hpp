#pragma once

#include <string>
#include <string_view>

// Whether the named file exists, for callers to whom a missing file is a
// normal case.
[[nodiscard]] bool fileExists(std::string_view dosName);

// Writes the bytes as a whole file: under a temporary name, synced, then
// renamed over the old file, so a crash never leaves a short file behind.
void writeWholeFile(std::string_view dosName, std::string_view bytes);

// The whole content of a file; a missing file is the fatal stop
// "File non trovato".
std::string readWholeFile(std::string_view dosName);

// Deletes the file where it exists: one already gone (another copy of the
// program may have deleted it a moment ago) is no fault.
void deleteFileIfPresent(std::string_view dosName);
