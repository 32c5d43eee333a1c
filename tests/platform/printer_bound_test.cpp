// Printers that fail, talk or take no bytes: a printer command ends with
// each close and its exit status counts, its output goes to LPT1.ERR, and
// nothing that takes no bytes holds the program longer than the bound.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/fatal_text.hpp"
#include "platform/printer.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The fatal text of sending the lines and closing, and how long it took.
struct Outcome {
  std::string text;
  milliseconds took;
};

Outcome printedWith(const std::string& target, int lines) {
  setenv("TRAFILOG_PRINTER", target.c_str(), 1);
  const auto start = steady_clock::now();
  std::string text = fatalTextOf([&] {
    auto printer = openPrinter();
    for (int n = 0; n < lines; ++n) printer->writeLine(std::string(200, 'x'));
    printer->close();
  });
  return {text, std::chrono::duration_cast<milliseconds>(steady_clock::now() - start)};
}

TEST(PrinterCommand, ItsExitStatusCountsAndNothingHangsPastTheBound) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER_TIMEOUT", "0.5", 1);
  const struct {
    const char* what;
    std::string target;
    int lines;
    const char* text;
  } cases[] = {
      {"reads all, ends well", "|dd status=none of=paper", 10, "(no fatal stop)"},
      // Ending well with bytes left unread in the pipe is no print, for a
      // short log held in the pipe as for a long one.
      {"reads nothing, ends well, short", "|true", 10, "Errore di I/O su periferica"},
      {"reads nothing, ends well, long", "|true", 1000, "Errore di I/O su periferica"},
      {"reads a part, ends well", "|sh -c 'head -c 100 >sink'", 10, "Errore di I/O su periferica"},
      {"reads all, exits 3", "|sh -c 'cat >sink; exit 3'", 10, "Errore di I/O su periferica"},
      {"reads all, dies of a signal", "|sh -c 'cat >sink; kill -9 $$'", 10,
       "Errore di I/O su periferica"},
      {"never reads, never ends", "|sleep 60", 1000, "Timeout di periferica"},
      {"reads all, never ends", "|sh -c 'cat >sink; exec sleep 60'", 10, "Timeout di periferica"},
  };
  for (const auto& row : cases) {
    Outcome outcome = printedWith(row.target, row.lines);
    EXPECT_EQ(outcome.text, row.text) << row.what;
    EXPECT_LT(outcome.took, milliseconds(5000)) << row.what;
  }
  EXPECT_EQ(fileBytes(dir / "paper").size(), 10 * 202u);
}

TEST(PrinterCommand, ItsOutputIsAppendedToLpt1ErrAndItStartsAgainAfterEachClose) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER", "|sh -c 'echo request id is 7; cat >>paper; echo done >&2'", 1);
  auto printer = openPrinter();
  for (const char* line : {"FOGLIO 1", "FOGLIO 2"}) {
    printer->writeLine(line);
    printer->close();
  }
  EXPECT_EQ(fileBytes(dir / "paper"), "FOGLIO 1\r\nFOGLIO 2\r\n");
  EXPECT_EQ(fileBytes(dir / "LPT1.ERR"), "request id is 7\ndone\nrequest id is 7\ndone\n");
}

// What a command says is kept up to 64 KiB a print run, the rest read (the
// command is never blocked on it) and counted in one line.
TEST(PrinterCommand, ItsOutputIsBoundedInEachPrintRun) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER", "|sh -c 'yes | head -c 200000; cat >paper'", 1);
  auto printer = openPrinter();
  const std::string kept = [] {
    std::string y;
    while (y.size() < 65536) y += "y\n";
    return y;
  }();
  const std::string said =
      kept + "trafilog: altri 134464 byte scritti dal comando di stampa non registrati\n";
  for (int run = 1; run <= 2; ++run) {
    printer->writeLine("FOGLIO");
    EXPECT_EQ(fatalTextOf([&] { printer->close(); }), "(no fatal stop)");
  }
  EXPECT_EQ(fileBytes(dir / "LPT1.ERR"), said + said);
  EXPECT_EQ(fileBytes(dir / "paper"), "FOGLIO\r\n");
}

TEST(PrinterCommand, AnEndlessTalkerIsBoundedAndStoppedAtTheTimeout) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER_TIMEOUT", "0.5", 1);
  Outcome outcome = printedWith("|yes", 1000);
  EXPECT_EQ(outcome.text, "Timeout di periferica");
  std::string said = fileBytes(dir / "LPT1.ERR");
  ASSERT_GT(said.size(), 65536u);
  EXPECT_LT(said.size(), 65536u + 100) << "one line past the bound";
  EXPECT_EQ(said.substr(65536).rfind("trafilog: altri ", 0), 0u) << said.substr(65536);
}

// A command's own children go with it at the timeout, and one that keeps
// the output open does not hold the program.
TEST(PrinterCommand, ItsBackgroundChildIsKilledAtTheTimeout) {
  TempDir dir;
  setenv("TRAFILOG_PRINTER_TIMEOUT", "0.3", 1);
  Outcome outcome = printedWith("|sh -c 'sleep 60 & echo $! >child; exec sleep 60'", 1);
  EXPECT_EQ(outcome.text, "Timeout di periferica");
  EXPECT_LT(outcome.took, milliseconds(5000));
  ASSERT_TRUE(waitForSize(dir / "child", 2));
  const int child = std::stoi(fileBytes(dir / "child"));
  auto goneOrDead = [&] {
    std::string stat = fileBytes("/proc/" + std::to_string(child) + "/stat");
    std::size_t state = stat.rfind(')');
    return stat.empty() || (state != std::string::npos && stat.substr(state + 2, 1) == "Z");
  };
  const auto deadline = steady_clock::now() + std::chrono::seconds(5);
  while (!goneOrDead() && steady_clock::now() < deadline)
    std::this_thread::sleep_for(milliseconds(20));
  EXPECT_TRUE(goneOrDead()) << "the background child still runs";
}

TEST(PrinterCommand, ALinkPlantedAtLpt1ErrIsNotWrittenThrough) {
  TempDir dir;
  TempDir outside;
  std::ofstream(outside / "kept") << "kept\n";
  std::filesystem::create_symlink(outside / "kept", dir / "LPT1.ERR");
  std::filesystem::current_path(dir.path());
  setenv("TRAFILOG_PRINTER", "|sh -c 'echo planted; cat >paper'", 1);
  auto printer = openPrinter();
  EXPECT_EQ(fatalTextOf([&] { printer->writeLine("x"); }), "Percorso di ricerca non trovato");
  EXPECT_EQ(fileBytes(outside / "kept"), "kept\n");
}

// A FIFO is a printer port as a device is: with no reader it is not
// waited for past the bound, and its open no longer blocks the program.
TEST(PrinterPort, AFifoWithNoReaderTimesOutAtItsFirstLine) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "lp").c_str(), 0600), 0);
  setenv("TRAFILOG_PRINTER_TIMEOUT", "0.3", 1);
  Outcome outcome = printedWith((dir / "lp").string(), 1);
  EXPECT_EQ(outcome.text, "Timeout di periferica");
  EXPECT_GE(outcome.took, milliseconds(300));
  EXPECT_LT(outcome.took, milliseconds(5000));
}

// A printer that takes a few bytes now and then, more slowly than the bound
// in all, is waited for to the last byte.
TEST(PrinterPort, ASlowReaderThatKeepsTakingBytesIsWaitedFor) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "lp").c_str(), 0600), 0);
  setenv("TRAFILOG_PRINTER_TIMEOUT", "1", 1);
  const std::size_t expected = 1000 * 202;
  std::size_t received = 0;
  std::thread reader([&] {
    int descriptor = open((dir / "lp").c_str(), O_RDONLY);
    char buffer[4096];
    ssize_t got;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0) {
      received += static_cast<std::size_t>(got);
      std::this_thread::sleep_for(milliseconds(100));
    }
    close(descriptor);
  });
  Outcome outcome = printedWith((dir / "lp").string(), 1000);
  reader.join();
  EXPECT_EQ(outcome.text, "(no fatal stop)");
  EXPECT_EQ(received, expected);
  EXPECT_GT(outcome.took, milliseconds(1000)) << "the reader was slower than the bound in all";
}

}  // namespace
