/*
 * Judges whether a path may serve as a record file from its metadata, opening nothing.
 * recordFileFault looks at the path itself first and, only when that is a link, at the target's
 * kind and place. A fault comes back as text, and a missing plain path passes so that the caller
 * can create it. isRegularFile repeats the kind check on an open descriptor, whose answer no
 * longer depends on what the path names.
 */
#include "platform/record_file_kind.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "platform/cp437.hpp"
#include "platform/host_calls.hpp"
#include "platform/host_error.hpp"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> kindFault(fs::file_type type) {
  switch (type) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
      return std::nullopt;
    case fs::file_type::directory:
      return cp437("Il log del contest è una directory, non un file");
    case fs::file_type::fifo:
      return cp437("Il log del contest è una FIFO, non un file");
    case fs::file_type::block:
    case fs::file_type::character:
      return cp437("Il log del contest è una periferica, non un file");
    default:
      return cp437("Il log del contest non è un file normale");
  }
}

// Whether the link's target lies in the directory of the link or below it.
bool leadsInside(const fs::path& link) {
  std::error_code error;
  // A bare file name has an empty parent, which canonical cannot resolve, so "." stands for it.
  fs::path directory = fs::canonical(link.parent_path().empty() ? "." : link.parent_path(), error);
  if (error) return false;
  fs::path target = fs::canonical(link, error);
  if (error) return false;
  // Both paths are canonical, so comparing names is enough. From /data/c, the target
  // /data/c/logs/a gives "logs/a" and passes; /data/d/a gives "../d/a" and is refused.
  fs::path relative = target.lexically_relative(directory);
  return !relative.empty() && *relative.begin() != "..";
}

// What a look at the path that failed says: a loop of links or a name too
// long is said as such, not as a file of another kind.
std::optional<std::string> lookFault(const std::error_code& error, const fs::path& path) {
  if (error.value() == ELOOP) return cp437("Il log del contest è un giro di collegamenti");
  return fileErrorText(error.value(), path);
}

}  // namespace

std::optional<std::string> recordFileFault(const fs::path& path) {
  std::error_code error;
  fs::file_status own = fs::symlink_status(path, error);
  // The type none means the look itself failed; a missing file has a type of its own and goes on
  // to kindFault.
  if (own.type() == fs::file_type::none) return lookFault(error, path);
  if (!fs::is_symlink(own)) return kindFault(own.type());
  fs::file_status target = fs::status(path, error);
  if (target.type() == fs::file_type::none) return lookFault(error, path);
  // Must come before kindFault, which lets a missing file pass.
  if (target.type() == fs::file_type::not_found) {
    return cp437("Il log del contest è un collegamento a un file che non c'è");
  }
  if (std::optional<std::string> fault = kindFault(target.type())) return fault;
  // Checked last, when the target is known to exist, as canonical requires.
  if (!leadsInside(path)) return cp437("Il log del contest è un collegamento fuori dal drive");
  return std::nullopt;
}

// A failed fstat counts as not regular.
bool isRegularFile(int descriptor) {
  struct stat status {};
  return hostCalls().fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}
