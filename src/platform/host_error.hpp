#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The fatal-stop text (code page 437) of a failing operation on a file of a
// drive. A missing file is "Disco non pronto" when its drive's directory is
// missing too, "File non trovato" otherwise.
std::string fileErrorText(int error, const std::filesystem::path& path);

// The fatal-stop text of a failing write to a printer device or command.
std::string deviceErrorText(int error);

[[noreturn]] void stopForFile(int error, const std::filesystem::path& path);
[[noreturn]] void stopForDevice(int error);
