/*
 * Maps DOS file names with drive letters to host paths. hostPath splits off the drive, checks the
 * 8.3 form, asks driveDirectory for the directory and then looks for an existing entry in any
 * case. Bad names and letters end in a FatalStop. The environment and the directory are read anew
 * at each call.
 */
#include "platform/drives.hpp"

#include <cstdlib>
#include <string>

#include "platform/fatal_stop.hpp"

namespace {

// Changes only the ASCII letters, whatever the locale.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// Takes an unsigned char so that bytes of 128 and up compare as large values and are refused.
bool isDosNameCharacter(unsigned char c) {
  if (c <= ' ' || c >= 127) return false;
  return std::string_view("\"*+,./:;<=>?[\\]|").find(static_cast<char>(c)) ==
         std::string_view::npos;
}

[[noreturn]] void badName() { throw FatalStop("Nome del file errato"); }

}  // namespace

std::optional<std::string> entryNamed(const std::filesystem::path& directory,
                                      std::string_view name) {
  std::error_code error;
  if (std::filesystem::exists(directory / name, error)) return std::string(name);
  std::string wanted = upper(name);
  std::string found;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string candidate = entry->path().filename().string();
    // Directory order is arbitrary, so the smallest name is kept: of "Dir.dat" and "dir.DAT",
    // "Dir.dat" wins on every run.
    if (upper(candidate) == wanted && (found.empty() || candidate < found)) found = candidate;
  }
  if (found.empty()) return std::nullopt;
  return found;
}

std::filesystem::path driveDirectory(char letter) {
  char drive = upper(std::string(1, letter))[0];
  if (drive < 'A' || drive > 'I') badName();
  std::string variable = std::string("TRAFILOG_DRIVE_") + drive;
  const char* mapped = std::getenv(variable.c_str());
  // A variable set to an empty text counts as unmapped.
  if (mapped != nullptr && *mapped != '\0') return mapped;
  return ".";
}

std::filesystem::path hostPath(std::string_view dosName) {
  char drive = 'C';
  std::string_view name = dosName;
  if (name.size() >= 2 && name[1] == ':') {
    drive = name[0];
    name.remove_prefix(2);
  }
  // The split is at the first dot, so a second one lands in the extension, where isSafeNamePart
  // refuses it. "a:v05.da2" gives drive a, base "v05" and extension "da2".
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (!isSafeNamePart(base) || base.size() > 8 || extension.size() > 3 ||
      (dot != std::string_view::npos && !isSafeNamePart(extension))) {
    badName();
  }
  std::filesystem::path directory = driveDirectory(drive);
  return directory / entryNamed(directory, name).value_or(upper(name));
}

bool isSafeNamePart(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDosNameCharacter(static_cast<unsigned char>(c))) return false;
  }
  return true;
}
