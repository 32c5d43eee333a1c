#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file of that name in the directory, of any type, found as the
// program finds its own files (entryNamed); nothing when there is none.
[[nodiscard]] std::optional<std::filesystem::path> findContestFile(
    const std::filesystem::path& directory, std::string_view name);

// The whole content of a file; a failure is an ExportError.
std::string fileBytes(const std::filesystem::path& file);

// The whole content of a contest file that findContestFile found under
// `name`; one that is no regular file, nor a link to one, is an ExportError
// that says so.
std::string contestFileBytes(const std::filesystem::path& file, std::string_view name);

// Writes the bytes under a temporary name beside the file, syncs them and
// renames them over it, so the file's name never holds a partial text.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

// The output: a regular file, or a name that is not there yet, is replaced
// whole (a symbolic link keeps leading to it); a device, a FIFO or
// /dev/stdout is written into as it is, never replaced by a file.
void writeOutput(const std::filesystem::path& file, std::string_view bytes);
