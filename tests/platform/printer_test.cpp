/*
 * Drives the printer and the print file line by line and compares the bytes that reach a file, a
 * command or a device with what was sent. Printer tests choose the target through TRAFILOG_PRINTER
 * before openPrinter, and fatalTextOf turns a fatal stop into the text the operator would see.
 * Write faults come from a RecordingHostCalls put in place by a HostCallsOverride. The print file
 * tests check the other half of the contract: the old sheets stay until a close succeeds.
 */
#include "platform/printer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/fatal_text.hpp"
#include "platform/recording_host_calls.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(Printer, AppendsCp437LinesWithCrLfToLpt1PrnByDefault) {
  TempDir dir;
  {
    auto printer = openPrinter();
    // The literal is split after the escape because E is a hex digit and would be read as part of
    // \x1b.
    printer->writeLine(
        "\x1b"
        "E\xC9\xCD\xBB");
    printer->writeLine("");
  }
  // The first printer went out of scope with no close, and its lines must still be in the file
  // ahead of this one.
  auto printer = openPrinter();
  printer->writeLine("N\xF8 1");
  printer->close();
  EXPECT_EQ(fileBytes(dir / "LPT1.PRN"),
            "\x1b"
            "E\xC9\xCD\xBB\r\n\r\nN\xF8 1\r\n");
}

TEST(Printer, NamedFileAndCommandReceiveTheSameBytes) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER", (dir / "paper.txt").c_str(), 1);
  auto toFile = openPrinter();
  toFile->writeLine("RIGA 1");
  toFile->close();
  EXPECT_EQ(fileBytes(dir / "paper.txt"), "RIGA 1\r\n");

  // The inner quotes keep the blank of "piped out" within one argument of dd, and status=none
  // silences its closing statistics.
  setenv("TRAFILOG_PRINTER", ("|dd status=none 'of=" + (dir / "piped out").string() + "'").c_str(),
         1);
  auto toCommand = openPrinter();
  toCommand->writeLine("RIGA 1");
  toCommand->writeLine("\xB3 2");
  toCommand->close();
  // The file is read right after close, so close has to wait until the command has taken all its
  // input and ended.
  EXPECT_EQ(fileBytes(dir / "piped out"), "RIGA 1\r\n\xB3 2\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
}

// Nothing is opened or started before the first line: the set-up never
// stops for a printer, the first line does.
TEST(Printer, PortsThatCannotBeOpenedAreUnavailableAtTheFirstLine) {
  TempDir dir;
  // A missing device, a command the shell cannot find and an empty command must all end in the
  // same text.
  for (const char* target : {"/dev/no-such-printer", "|no-such-printer-command -o raw", "|"}) {
    setenv("TRAFILOG_PRINTER", target, 1);
    std::unique_ptr<LineSink> printer;
    EXPECT_EQ(fatalTextOf([&] { printer = openPrinter(); }), "(no fatal stop)") << target;
    EXPECT_EQ(fatalTextOf([&] { printer->writeLine("x"); }), "Periferica non disponibile")
        << target;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
}

TEST(Printer, ACommandThatStopsReadingIsAnIoErrorNotACrash) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER", "|true", 1);
  auto printer = openPrinter();
  // The loop offers about 100 MB, far more than a pipe holds, so writes go on after the command
  // has ended. Without handling of SIGPIPE the signal would kill the test itself.
  std::string line(1000, 'x');
  EXPECT_EQ(fatalTextOf([&] {
              for (int n = 0; n < 100000; ++n) printer->writeLine(line);
            }),
            "Errore di I/O su periferica");
}

// The printer device is a FIFO of the test's own, its reader held open by
// the test; the faults are injected at the write.
TEST(Printer, DeviceFaultsAndAFullPrinterFileEndInTheirTexts) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "lp").c_str(), 0600), 0);
  // O_NONBLOCK lets the read end open at once though no writer is there yet; held open, it gives
  // the printer a reader.
  const int reader = open((dir / "lp").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string device = (dir / "lp").string();
  struct Case {
    std::string target;
    int error;
    const char* text;
  };
  // The text depends on the target as well as on errno: ENOSPC is "Carta esaurita" on the device
  // but "Disco pieno" in a file, and EIO differs in the same way.
  const Case cases[] = {
      {device, ETIMEDOUT, "Timeout di periferica"},
      {device, EIO, "Errore di I/O su periferica"},
      {device, ENOSPC, "Carta esaurita"},
      {device, EINVAL, "Difetto di periferica"},
      {"", ENOSPC, "Disco pieno"},
      {"", EIO, "Errore di supporto del disco"},
  };
  for (const Case& c : cases) {
    setenv("TRAFILOG_PRINTER", c.target.c_str(), 1);
    auto printer = openPrinter();
    RecordingHostCalls host;
    host.failures["write"] = c.error;
    // Declared after the printer, the override is destroyed before it, so the fault does not reach
    // the printer's own clean-up.
    HostCallsOverride seam(host);
    EXPECT_EQ(fatalTextOf([&] { printer->writeLine("x"); }), c.text) << c.target << " " << c.error;
  }
  close(reader);
}

// Only a close puts the new sheets in place: a run that ends otherwise (a
// damaged log, a fatal stop, the main-menu reset) keeps the old file.
TEST(PrintFile, IsFilledUnderATemporaryNameAndRenamedOnlyWhenClosed) {
  TempDir dir;
  std::ofstream(dir / "V05'06'8.CPY") << "old run\r\n";
  auto printFile = createPrintFile("V05'06'8.CPY");
  printFile->writeLine("FOGLIO 1");
  EXPECT_EQ(fileBytes(dir / "V05'06'8.CPY"), "old run\r\n");
  printFile->close();
  EXPECT_EQ(fileBytes(dir / "V05'06'8.CPY"), "FOGLIO 1\r\n");
  {
    auto again = createPrintFile("A:V05'06'8.CPY");
    // This line is dropped, since the scope ends without a close.
    again->writeLine("FOGLIO 2");
  }
  EXPECT_EQ(fileBytes(dir / "V05'06'8.CPY"), "FOGLIO 1\r\n");
  // A single entry in the directory shows that the abandoned temporary file is gone too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PrintFile, AFailedWriteLeavesTheOldFileAndNoPartOfTheNewOne) {
  TempDir dir;
  std::ofstream(dir / "V05'06'8.CPY") << "old run\r\n";
  {
    auto printFile = createPrintFile("V05'06'8.CPY");
    printFile->writeLine("FOGLIO 1");
    // The fault is set only after a first good line, so the run fails with part of the new file
    // already begun.
    RecordingHostCalls host;
    host.failures["write"] = ENOSPC;
    HostCallsOverride seam(host);
    EXPECT_EQ(fatalTextOf([&] { printFile->writeLine("FOGLIO 2"); }), "Disco pieno");
  }
  EXPECT_EQ(fileBytes(dir / "V05'06'8.CPY"), "old run\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
