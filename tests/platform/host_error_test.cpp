/*
 * Maps errno values to the Italian texts shown to the user, through one function for files and one
 * for devices. The same errno can read differently in each: ENOSPC is a full disk for a file and
 * paper run out for a printer.
 */
#include "platform/host_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/cp437.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(HostError, FileErrorsHaveTheirItalianTexts) {
  TempDir dir;
  // The texts are CP437 bytes, so \x85 stands for the accented a of "già".
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "Disco pieno"},
      {EDQUOT, "Disco pieno"},
      {EACCES, "Permesso negato"},
      {EPERM, "Permesso negato"},
      {EROFS, "Permesso negato"},
      {EIO, "Errore di supporto del disco"},
      {ENOTDIR, "Percorso di ricerca non trovato"},
      {ENAMETOOLONG, "Nome del file errato"},
      {EBUSY, "File gi\x85 aperto"},
      {EMFILE, "Troppi file"},
      {ENFILE, "Troppi file"},
      {ENOMEM, "Memoria esaurita"},
      {ENOMEDIUM, "Disco non pronto"},
      {EISDIR, "Errore di accesso al percorso di ricerca del file"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(fileErrorText(error, dir / "X"), text) << error;
}

TEST(HostError, AMissingFileIsNotFoundAndAMissingDriveDirectoryIsNotReady) {
  TempDir dir;
  EXPECT_EQ(fileErrorText(ENOENT, dir / "V05'06'8"), "File non trovato");
  // The errno is the same as above; the parent directory decides. Here "gone" does not exist,
  // which reads as a drive that is not ready.
  EXPECT_EQ(fileErrorText(ENOENT, dir / "gone" / "V05'06'8"), "Disco non pronto");
}

TEST(HostError, DeviceErrorsHaveThePrinterTexts) {
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "Carta esaurita"},
      {ETIMEDOUT, "Timeout di periferica"},
      {EIO, "Errore di I/O su periferica"},
      {EPIPE, "Errore di I/O su periferica"},
      {ENODEV, "Periferica non disponibile"},
      {EINVAL, "Difetto di periferica"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(deviceErrorText(error), text) << error;
}

}  // namespace
