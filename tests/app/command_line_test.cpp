/*
 * Tests the command line at two levels. The first calls commandLineAnswer directly and checks its
 * status and both texts; the second runs the built binary through the shell and reads back the
 * files its streams were sent to. In both, an answered command line fills exactly one stream:
 * standard output with status 0, or standard error with status 2.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_dir.hpp"

namespace {

std::string fileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

TEST(CommandLine, NoArgumentStartsTheScreensAndEveryOtherOneIsAnswered) {
  EXPECT_FALSE(commandLineAnswer({}).has_value());
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // a part of standard output, or "" when it stays empty
    const char* err;
  } cases[] = {
      {{"--version"}, 0, "trafilog " TRAFILOG_VERSION "\n", ""},
      {{"--help"}, 0, "TRAFILOG_PRINTER", ""},
      {{"-h"}, 0, "TRAFILOG_PRINTER", ""},
      {{"-x"}, 2, "", "argomento non valido: -x\nUso: trafilog [-h | --help | --version]\n"},
      {{"V24'12'6"}, 2, "", "argomento non valido: V24'12'6\n"},
      {{"--version", "--help"}, 2, "", "troppi argomenti\nUso: trafilog"},
      {{""}, 2, "", "argomento non valido: \n"},
  };
  for (const Case& c : cases) {
    std::optional<CommandLineAnswer> answer = commandLineAnswer(c.arguments);
    ASSERT_TRUE(answer.has_value()) << c.arguments[0];
    EXPECT_EQ(answer->status, c.status) << c.arguments[0];
    EXPECT_NE(answer->standardOutput.find(c.out), std::string::npos) << answer->standardOutput;
    // An empty expected text is found in any string, so the search above proves nothing for it;
    // comparing emptiness is what catches output on the wrong stream.
    EXPECT_EQ(answer->standardOutput.empty(), std::string(c.out).empty()) << c.arguments[0];
    EXPECT_NE(answer->standardError.find(c.err), std::string::npos) << answer->standardError;
    EXPECT_EQ(answer->standardError.empty(), std::string(c.err).empty()) << c.arguments[0];
  }
  // rfind from position 0 can match only at the very start, so the help must begin with the usage
  // line.
  EXPECT_EQ(commandLineAnswer({"--help"})->standardOutput.rfind("Uso: trafilog", 0), 0u);
}

// Without a controlling terminal and without TERM, as from cron or a pipe:
// the answer comes with no terminal control byte and the status expected.
TEST(CommandLine, TheProgramAnswersWithNoTerminalAtAll) {
  TempDir dir;
  std::ofstream(dir / "in.txt") << "x";
  struct Case {
    const char* arguments;
    int status;
  } cases[] = {{"--version", 0}, {"--help", 0}, {"--colori", 2}};
  for (const Case& c : cases) {
    // setsid gives the program a new session, which has no controlling terminal; -w waits for it
    // and passes on its exit status.
    std::string command = std::string("env -u TERM setsid -w '") + TRAFILOG_BINARY + "' " +
                          c.arguments + " <in.txt >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only
    // once WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
    std::string written = fileText(dir / "out.txt") + fileText(dir / "err.txt");
    EXPECT_FALSE(written.empty()) << c.arguments;
    EXPECT_EQ(written.find('\x1b'), std::string::npos) << c.arguments;
    EXPECT_EQ(fileText(dir / (c.status == 0 ? "err.txt" : "out.txt")), "") << c.arguments;
  }
}
