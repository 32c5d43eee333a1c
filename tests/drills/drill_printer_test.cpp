// Printers that fail, talk or hang, under the real program: log sheets of
// an empty contest printed on a printer command or a FIFO. A command that
// fails is an I/O error, never the further-copies question; what it says
// goes to LPT1.ERR, never the screen; a command or FIFO that takes no bytes
// ends in "Timeout di periferica" after the bound, with the terminal given
// back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iostream>
#include <map>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

std::map<std::string, std::string> printerOf(const std::string& target) {
  return {{"TRAFILOG_PRINTER", target}, {"TRAFILOG_PRINTER_TIMEOUT", "1"}};
}

void printOn(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::startPrintOnPrinter(session));
}

}  // namespace

TEST(DrillPrinter, ACommandThatFailsIsAnIoErrorNotAnotherCopy) {
  for (const char* command : {"|sh -c 'cat >sink; exit 3'", "|sh -c 'cat >sink; kill -9 $$'"}) {
    TempDir dir;
    TmuxSession session(dir.path(), printerOf(command));
    ASSERT_NO_FATAL_FAILURE(printOn(session));
    ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Errore di I/O su periferica"))
        << command;
    EXPECT_FALSE(fileBytes(dir / "sink").empty()) << command;
  }
}

// The command ends with the run's last line: by the further-copies question
// it has said all it says, and a further copy starts it again.
TEST(DrillPrinter, WhatACommandSaysGoesToLpt1ErrNeverTheScreen) {
  TempDir dir;
  TmuxSession session(dir.path(),
                      printerOf("|sh -c 'echo request id is lp-42; cat >>paper; echo ended >&2'"));
  ASSERT_NO_FATAL_FAILURE(printOn(session));
  ASSERT_TRUE(session.waitFor("Un'altra copia")) << session.screen();
  EXPECT_EQ(fileBytes(dir / "LPT1.ERR"), "request id is lp-42\nended\n");
  EXPECT_EQ(session.screen().find("request id"), std::string::npos) << session.screen();
  const std::string oneCopy = fileBytes(dir / "paper");
  EXPECT_NE(oneCopy.find("\r\n"), std::string::npos);
  const std::string said = "request id is lp-42\nended\n";
  session.type("S");
  ASSERT_TRUE(waitForSize(dir / "LPT1.ERR", 2 * said.size())) << session.screen();
  ASSERT_TRUE(session.waitFor("Un'altra copia")) << session.screen();
  EXPECT_EQ(fileBytes(dir / "LPT1.ERR"), said + said);
  EXPECT_EQ(fileBytes(dir / "paper"), oneCopy + oneCopy);
  EXPECT_EQ(session.screen().find("request id"), std::string::npos) << session.screen();
  session.type("Q");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
}

TEST(DrillPrinter, APrinterThatTakesNoBytesStopsAfterTheBound) {
  for (const char* target : {"|sleep 600", "FIFO with no reader"}) {
    TempDir dir;
    std::string printer = target;
    if (printer[0] != '|') {
      ASSERT_EQ(mkfifo((dir / "lp").c_str(), 0600), 0);
      printer = (dir / "lp").string();
    }
    TmuxSession session(dir.path(), printerOf(printer));
    ASSERT_NO_FATAL_FAILURE(printOn(session)) << target;
    ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Timeout di periferica")) << target;
  }
  std::cout << "printer drill: a sleeping command and a FIFO with no reader each ended in "
            << "\"Timeout di periferica\" with the terminal given back\n";
}
