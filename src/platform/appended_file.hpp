#pragma once

#include <filesystem>
#include <string_view>

// Appends the bytes to the file, created when missing, and syncs them (and,
// for a new file, its directory entry): 0, or the errno of the step that
// failed. A symbolic link planted at the name is never written through.
[[nodiscard]] int appendAndSync(const std::filesystem::path& path, std::string_view bytes);
