#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Drive letters A to I name directories. C: is the directory the program runs
// in; TRAFILOG_DRIVE_A ... TRAFILOG_DRIVE_I map a letter elsewhere, and an
// unmapped letter is the current directory too.
std::filesystem::path driveDirectory(char letter);

// The host path of a program file name: "A:V05'06'8", "V05'06'8.DA2" (the
// current drive) or "C:DIR.DAT". Names are matched without regard to case; a
// name that does not exist yet is given in upper case.
std::filesystem::path hostPath(std::string_view dosName);

// The entry of the directory whose name equals `name` without regard to
// case, of any file type: the exact name when it is there, else the first
// such in name order; nothing when there is none.
std::optional<std::string> entryNamed(const std::filesystem::path& directory,
                                      std::string_view name);

// Whether a typed text can be part of a file name without leaving the
// drive's directory: no slash, backslash, colon, control character or other
// character a DOS name cannot hold.
[[nodiscard]] bool isSafeNamePart(std::string_view text);
