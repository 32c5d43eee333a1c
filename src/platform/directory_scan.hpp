#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a reader that must never stop needs to know of a file before it
// reads it: where it lies on the disk, how long it is and when it changed.
struct FileFacts {
  dev_t device = 0;
  ino_t inode = 0;
  bool regular = false;
  std::uint64_t size = 0;
  std::int64_t changedNanoseconds = 0;   // ctime
  std::int64_t modifiedNanoseconds = 0;  // mtime
};

// The facts of the file a path names, links followed; nothing when it cannot
// be reached, with the errno in `error` when one is given.
std::optional<FileFacts> fileFacts(const std::filesystem::path& path, int* error = nullptr);

// The names in a directory, "." and ".." left out; empty when it cannot be
// read.
std::vector<std::string> directoryNames(const std::filesystem::path& directory);

// Reads a file front to back in pieces of the given size, handing each to
// `take` until it returns false or the file ends: 0, or the errno of the
// open or read that failed. A file that is no regular file is EINVAL.
int readInPieces(const std::filesystem::path& path, std::size_t pieceSize,
                 const std::function<bool(std::string_view)>& take);
