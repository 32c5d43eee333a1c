#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What is wrong with the path of a record file before it is opened, as the
// fatal-stop text (code page 437): a directory, a FIFO, a device, a link
// that leads nowhere or out of the drive's directory. Nothing when the path
// is a regular file, a link to one inside the drive's directory, or missing.
[[nodiscard]] std::optional<std::string> recordFileFault(const std::filesystem::path& path);

// The same for a file already open: true when it is a regular file.
[[nodiscard]] bool isRegularFile(int descriptor);
