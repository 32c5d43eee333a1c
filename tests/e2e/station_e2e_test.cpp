// The rotator and radio settings on the real program: refused ones end it
// before the terminal is touched, and without them nothing of Hamlib is in
// the process (no mapping, no thread, no socket, no new file).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/hamlib_daemon.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Process {
  bool mapsHamlib = false;
  int threads = 0;
  int sockets = 0;
};

Process processOf(int pid) {
  Process seen;
  const fs::path proc = fs::path("/proc") / std::to_string(pid);
  seen.mapsHamlib = fileBytes(proc / "maps").find("libhamlib") != std::string::npos;
  for (const auto& task : fs::directory_iterator(proc / "task")) {
    (void)task;
    ++seen.threads;
  }
  for (const auto& descriptor : fs::directory_iterator(proc / "fd")) {
    std::error_code error;
    if (fs::read_symlink(descriptor.path(), error).string().rfind("socket:", 0) == 0)
      ++seen.sockets;
  }
  return seen;
}

struct Refused {
  const char* name;
  const char* value;
  const char* line;
};

TEST(StationSettings, ARefusedSettingIsOneLineOnStandardErrorAndStatus2) {
  TempDir dir;
  std::ofstream(dir / "in.txt") << "x";
  const Refused cases[] = {
      {"TRAFILOG_RIG", "rigctld", "trafilog: TRAFILOG_RIG non valido: \"rigctld\""},
      {"TRAFILOG_ROTATOR", "999999,/dev/ttyUSB0",
       "trafilog: TRAFILOG_ROTATOR: modello 999999 sconosciuto a Hamlib\n"},
      {"TRAFILOG_RIG", "127.0.0.1:4532;colour=red",
       "trafilog: TRAFILOG_RIG: Hamlib rifiuta la configurazione colour=red\n"},
      {"TRAFILOG_RIG_OFFSET", "1152 MHz", "trafilog: TRAFILOG_RIG_OFFSET non valido"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.value);
    std::string command = std::string("env TERM=xterm-256color ") + c.name + "='" + c.value +
                          "' setsid -w '" + TRAFILOG_BINARY + "' <in.txt >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(fileBytes(dir / "out.txt"), "");
    std::string error = fileBytes(dir / "err.txt");
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
  }
}

// strace attached to a running program, following its threads, writing
// the calls named to a file; it stops (and detaches) when the object goes.
class Strace {
 public:
  Strace(int pid, const fs::path& output, const std::string& calls) {
    pid_ = fork();
    if (pid_ == 0) {
      execlp("strace", "strace", "-f", "-qq", "-e", ("trace=" + calls).c_str(), "-o",
             output.c_str(), "-p", std::to_string(pid).c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Attached once the program's status names a tracer.
    const fs::path status = fs::path("/proc") / std::to_string(pid) / "status";
    for (int look = 0; look < 500 && tracer(status) == "0"; ++look) poll(nullptr, 0, 20);
  }
  ~Strace() {
    kill(pid_, SIGINT);
    waitpid(pid_, nullptr, 0);
  }
  Strace(const Strace&) = delete;
  Strace& operator=(const Strace&) = delete;

 private:
  static std::string tracer(const fs::path& status) {
    std::string text = fileBytes(status);
    std::size_t at = text.find("TracerPid:\t");
    return at == std::string::npos ? "0" : text.substr(at + 11, text.find('\n', at) - at - 11);
  }
  pid_t pid_ = -1;
};

TEST(StationSettings, HamlibIsLoadedOnlyWhenADeviceIsSet) {
  TempDir dir;
  const std::string traceName = "strace.txt";
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
    session.type("1");
    {
      // Two contacts of a contest and the way back to the index: no socket,
      // no thread, no file created but the trace's own.
      Strace trace(session.programPid(), dir / traceName,
                   "socket,connect,clone,clone3,fork,vfork,creat,open,openat,fdatasync");
      ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AAA", "0930"));
      ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 2, "I3BBB", "0931"));
      steps::backToIndex(session);
      ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
    }
    Process plain = processOf(session.programPid());
    EXPECT_FALSE(plain.mapsHamlib);
    EXPECT_EQ(plain.threads, 1);
    EXPECT_EQ(plain.sockets, 0);
  }
  const std::string calls = fileBytes(dir / traceName);
  // The trace saw the contest: each contact's record synced.
  EXPECT_NE(calls.find("fdatasync("), calls.rfind("fdatasync(")) << calls;
  for (const char* absent : {"socket(", "connect(", "clone(", "clone3(", "fork(", "O_CREAT"})
    EXPECT_EQ(calls.find(absent), std::string::npos) << absent << "\n" << calls;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{steps::logName, traceName}));

  HamlibDaemon rotator("rotctld", dir.path());
  TmuxSession session(dir.path(), {{"TRAFILOG_ROTATOR", rotator.address()}});
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  Process withRotator = processOf(session.programPid());
  EXPECT_TRUE(withRotator.mapsHamlib);
  EXPECT_EQ(withRotator.threads, 2);
}

}  // namespace
