// The program started on terminals it cannot draw on: TERM unset, empty,
// unknown, "dumb", or a terminal description without cursor addressing. It
// says so in one Italian line on standard error and ends with status 1
// before it writes anything to the terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

extern char** environ;

namespace {

struct ProgramRun {
  std::optional<int> status;
  std::string output;
  std::string errors;
};

// The environment of the tests without TERM and TERMINFO, plus `added`.
std::vector<std::string> environmentWith(const std::vector<std::string>& added) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    if (text.rfind("TERM=", 0) != 0 && text.rfind("TERMINFO=", 0) != 0) variables.push_back(text);
  }
  variables.insert(variables.end(), added.begin(), added.end());
  return variables;
}

// Runs the program with its input, output and errors on files of the
// directory; the status, or none when it has not ended within 10 s.
ProgramRun runProgram(const std::filesystem::path& dir, const std::vector<std::string>& added) {
  std::ofstream(dir / "keys") << "0";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, (dir / "keys").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, (dir / "out").c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_addopen(&files, 2, (dir / "err").c_str(), O_WRONLY | O_CREAT, 0644);
  std::vector<std::string> variables = environmentWith(added);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string binary = TRAFILOG_BINARY;
  char* argv[] = {binary.data(), nullptr};
  pid_t child = 0;
  ProgramRun run;
  int spawned = posix_spawn(&child, binary.c_str(), &files, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return run;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = fileBytes(dir / "out");
  run.errors = fileBytes(dir / "err");
  return run;
}

// A terminal that can clear its screen and ring but not place the cursor.
std::filesystem::path terminalWithoutCursorAddressing(const std::filesystem::path& dir) {
  std::ofstream(dir / "nocup.src") << "nocup|a screen without cursor addressing,\n"
                                      "\tam, cols#80, lines#25,\n"
                                      "\tbel=^G, clear=\\E[H\\E[2J, cr=\\r, ind=\\n,\n";
  std::filesystem::path database = dir / "terminfo";
  std::string command = "tic -x -o '" + database.string() + "' '" + (dir / "nocup.src").string() +
                        "' 2>'" + (dir / "tic.err").string() + "'";
  return std::system(command.c_str()) == 0 ? database : std::filesystem::path{};
}

}  // namespace

TEST(DrillTerminalKind, TerminalsThatCannotShowTheScreenAreRefusedInOneLine) {
  TempDir dir;
  std::filesystem::path database = terminalWithoutCursorAddressing(dir.path());
  ASSERT_FALSE(database.empty()) << fileBytes(dir / "tic.err");
  const struct {
    const char* what;
    std::vector<std::string> variables;
    const char* named;
  } cases[] = {
      {"TERM unset", {}, "TERM"},
      {"TERM empty", {"TERM="}, "TERM"},
      {"unknown", {"TERM=no-such-terminal-15"}, "\"no-such-terminal-15\""},
      {"dumb", {"TERM=dumb"}, "\"dumb\""},
      {"no cursor addressing", {"TERM=nocup", "TERMINFO=" + database.string()}, "\"nocup\""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    std::filesystem::remove(dir / "out");
    std::filesystem::remove(dir / "err");
    ProgramRun run = runProgram(dir.path(), row.variables);
    ASSERT_TRUE(run.status.has_value()) << "the program did not end";
    EXPECT_EQ(*run.status, 1);
    EXPECT_EQ(run.output, "") << "nothing drawn";
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
    EXPECT_NE(run.errors.find("serve un terminale a schermo intero"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(row.named), std::string::npos) << run.errors;
    std::cout << row.what << ": " << run.errors;
  }
}
