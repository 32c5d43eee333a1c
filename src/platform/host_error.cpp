/*
 * Turns errno numbers into the Italian texts of a fatal stop, with one table for files and another
 * for printer devices. The two stopFor functions throw the chosen text as a FatalStop, so control
 * never returns from them.
 */
#include "platform/host_error.hpp"

#include <cerrno>

#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"

namespace {

std::string missingFileText(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path directory = path.parent_path();
  // A bare name has an empty parent, which is_directory would not accept as a directory; "." makes
  // it the current one.
  if (directory.empty()) directory = ".";
  // The error_code form does not throw, so a directory that cannot be examined counts as missing.
  return std::filesystem::is_directory(directory, ignored) ? "File non trovato"
                                                           : "Disco non pronto";
}

}  // namespace

std::string fileErrorText(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOENT:
      return missingFileText(path);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Disco pieno";
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return "Permesso negato";
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
      return "Disco non pronto";
    case EIO:
      return "Errore di supporto del disco";
    case ENOTDIR:
    case ELOOP:
      return "Percorso di ricerca non trovato";
    case ENAMETOOLONG:
    case EILSEQ:
      return "Nome del file errato";
    case EBUSY:
      // The accented letter has to be converted to code page 437; the other texts here are plain
      // ASCII.
      return cp437("File già aperto");
    case EMFILE:
    case ENFILE:
      return "Troppi file";
    case ETIMEDOUT:
      return "Timeout di periferica";
    case ENOMEM:
      return "Memoria esaurita";
    default:
      return "Errore di accesso al percorso di ricerca del file";
  }
}

std::string deviceErrorText(int error) {
  // The same number can read differently here: ENOSPC is "Carta esaurita" for a device but "Disco
  // pieno" for a file.
  switch (error) {
    case ENOSPC:
      return "Carta esaurita";
    case ETIMEDOUT:
      return "Timeout di periferica";
    case EIO:
    case EPIPE:
      return "Errore di I/O su periferica";
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EACCES:
    case EPERM:
      return "Periferica non disponibile";
    case ENOMEM:
      return "Memoria esaurita";
    default:
      return "Difetto di periferica";
  }
}

void stopForFile(int error, const std::filesystem::path& path) {
  throw FatalStop(fileErrorText(error, path));
}

void stopForDevice(int error) { throw FatalStop(deviceErrorText(error)); }
