#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory_scan.hpp"

// A directory a drive letter names, read once however many letters name it.
struct DriveDirectory {
  std::filesystem::path path;
  dev_t device = 0;
  ino_t inode = 0;
};

// The directories of the drives A: to I: that exist, in letter order, each
// once.
std::vector<DriveDirectory> knownDriveDirectories();

// The file of a directory's entry, links followed as the program follows
// them for a contest log; none when it is no regular file, a link out of
// the directory or gone.
struct DirectoryFile {
  std::filesystem::path path;
  FileFacts facts;
};
std::optional<DirectoryFile> readableFile(const std::filesystem::path& directory,
                                          std::string_view name);

// At most `limit` bytes from the front of the file; none when it cannot be
// read.
std::optional<std::string> frontBytes(const std::filesystem::path& path, std::size_t limit);
