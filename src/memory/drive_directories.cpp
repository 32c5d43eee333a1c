/*
 * Finds the directories behind the drive letters and reads files in them. Device and inode tell
 * directories apart, since links can give one of them several paths. A failure comes back as an
 * empty optional or a skipped drive.
 */
#include "memory/drive_directories.hpp"

#include <algorithm>

#include "platform/drives.hpp"
#include "platform/record_file_kind.hpp"

std::vector<DriveDirectory> knownDriveDirectories() {
  std::vector<DriveDirectory> directories;
  for (char letter = 'A'; letter <= 'I'; ++letter) {
    std::filesystem::path path = driveDirectory(letter);
    std::optional<FileFacts> facts = fileFacts(path);
    if (!facts) continue;
    std::error_code error;
    // The error_code form answers false on a failure instead of throwing.
    if (!std::filesystem::is_directory(path, error)) continue;
    bool seen = false;
    for (const DriveDirectory& known : directories) {
      seen = seen || (known.device == facts->device && known.inode == facts->inode);
    }
    if (!seen) directories.push_back({path, facts->device, facts->inode});
  }
  return directories;
}

std::optional<DirectoryFile> readableFile(const std::filesystem::path& directory,
                                          std::string_view name) {
  std::filesystem::path path = directory / std::string(name);
  if (recordFileFault(path)) return std::nullopt;
  std::optional<FileFacts> facts = fileFacts(path);
  if (!facts || !facts->regular) return std::nullopt;
  return DirectoryFile{path, *facts};
}

std::optional<std::string> frontBytes(const std::filesystem::path& path, std::size_t limit) {
  std::string bytes;
  int error =
      readInPieces(path, std::min<std::size_t>(limit, 64 * 1024), [&](std::string_view piece) {
        // The last piece is cut to the room left, so bytes never passes limit and the subtraction
        // cannot wrap; the callback then returns false because enough is held.
        bytes.append(piece.substr(0, limit - bytes.size()));
        return bytes.size() < limit;
      });
  if (error != 0) return std::nullopt;
  return bytes;
}
