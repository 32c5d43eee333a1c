#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

// The file layer's own helpers over the host calls. Every failure is the
// fatal stop with the text of its cause.

[[nodiscard]] int openOrStop(const std::filesystem::path& path, int flags);
// Closes without a fatal stop: what was written is already synced.
void closeQuietly(int descriptor);

// Every byte written, through short writes and signals: 0, or the errno of
// the write that failed (ENOSPC for one that took nothing).
[[nodiscard]] int writeAllBytes(int descriptor, std::string_view bytes);
// The same at a position of the file, through pwrite.
[[nodiscard]] int writeAllBytesAt(int descriptor, off_t offset, std::string_view bytes);
void writeAllOrStop(int descriptor, std::string_view bytes, const std::filesystem::path& path);
void syncDataOrStop(int descriptor, const std::filesystem::path& path);
// Makes a new or renamed entry of the directory survive a power cut: 0, or
// the errno of the step that failed.
[[nodiscard]] int syncDirectoryEntries(const std::filesystem::path& directory);
void syncDirectoryOrStop(const std::filesystem::path& directory);
// The directory a file's entry stands in ("." for a bare name).
std::filesystem::path directoryOfFile(const std::filesystem::path& path);

// The whole content of a file into `content`: 0, or the errno of the step
// that failed.
[[nodiscard]] int readAllBytes(const std::filesystem::path& path, std::string& content);
std::string readAllOrStop(const std::filesystem::path& path);

// A new empty file that `path` is filled under before it is renamed into
// place: in the same directory, under a name nobody can guess and no listing
// shows (never an 8.3 name), created only where no file or link stands, and
// locked (flock) until it is closed.
struct TemporaryFile {
  int descriptor;
  std::filesystem::path path;
};
TemporaryFile createTemporaryFor(const std::filesystem::path& path);
// The same without the fatal stop: 0, or the error of the failed creation.
[[nodiscard]] int tryCreateTemporaryFor(const std::filesystem::path& path, TemporaryFile& made);

// Moves a synced temporary file over the real name, closes it (its lock
// held to the last) and syncs the directory.
void renameIntoPlace(TemporaryFile& temporary, const std::filesystem::path& path);

// Writes the bytes as the whole new content of the file: under the temporary
// name, synced, renamed over the old file.
void replaceFileContent(const std::filesystem::path& path, std::string_view bytes);
