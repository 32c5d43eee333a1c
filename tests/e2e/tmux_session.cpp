/*
 * Runs the program in a pane of a private, detached tmux server, and lets a test type, resize and
 * read the screen. The constructor writes a tmux configuration and two wrapper scripts to a
 * scratch directory; the scripts leave the process id, terminal modes, ending signal and exit
 * status there as small files, which the query methods read back. Input and screen captures go
 * through tmux(), and the waiting methods poll through waitUntil(). The program runs on its own,
 * so a caller waits for a screen or for the exit before reading what depends on it.
 */
#include "e2e/tmux_session.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Inside single quotes the shell leaves everything alone but the quote itself, which is closed,
// escaped and reopened: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Returns standard output and throws on a non-zero status, so a failed tmux command ends the test.
// The output is read to its end before pclose, or a command with much to say could not finish
// writing.
std::string run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
  std::string output;
  std::array<char, 4096> buffer;
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), got);
  int status = pclose(pipe);
  if (status != 0) throw std::runtime_error("failed: " + command);
  return output;
}

// A file that does not exist reads as empty text, which the callers take as "not written yet".
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Together with the process id it keeps names apart, both for sessions alive at once in one
// process and for test processes running side by side.
std::atomic<int> sessionCount{0};

}  // namespace

TmuxSession::TmuxSession(const std::filesystem::path& workingDirectory,
                         const std::map<std::string, std::string>& environment, int columns,
                         int rows, const std::string& limits, const std::string& launcher) {
  std::string id = std::to_string(getpid()) + "-" + std::to_string(sessionCount++);
  socket_ = "trafilog-e2e-" + id;
  scratch_ = std::filesystem::temp_directory_path() / ("trafilog-e2e-" + id);
  std::filesystem::create_directories(scratch_);
  // remain-on-exit keeps the pane readable after the program has ended. The bell hook appends one
  // empty line to "bells" for each alert, and bells() counts those lines.
  std::ofstream(scratch_ / "tmux.conf") << "set -g status off\n"
                                           "set -g remain-on-exit on\n"
                                           "set -g default-terminal tmux-256color\n"
                                           "set -g escape-time 0\n"
                                           "set -g monitor-bell on\n"
                                           "set -g bell-action any\n"
                                           "set-hook -g alert-bell \"run-shell \\\"echo >>" +
                                               shellQuoted((scratch_ / "bells").string()) +
                                               "\\\"\"\n";
  // The wrapper keeps the terminal modes before and after the program, its
  // process id, its exit status and the signal it died of, so a test can see
  // that the terminal was given back. As a shell with job control does, it
  // runs the program as the terminal's foreground process group with
  // SIGTTIN and SIGTTOU at their defaults (tmux leaves them ignored), so that
  // a stop signal stops it; perl, as a shell gives 128 + signal both for a
  // death by a signal and for that exit status.
  std::ofstream(scratch_ / "run.pl") << R"(use POSIX ();
$SIG{TTOU} = 'IGNORE';
my $record = shift @ARGV;
my $child = fork();
if ($child == 0) {
  POSIX::setpgid(0, 0);
  POSIX::tcsetpgrp(0, POSIX::getpid());
  $SIG{TTIN} = $SIG{TTOU} = 'DEFAULT';
  exec @ARGV or POSIX::_exit(127);
}
POSIX::setpgid($child, $child);
waitpid($child, 0);
my $status = $?;
POSIX::tcsetpgrp(0, POSIX::getpgrp());
if (open(my $out, '>', $record)) { print $out ($status & 127), "\n"; }
exit($status & 127 ? 128 + ($status & 127) : $status >> 8);
)";
  // Its arguments are the working directory, scratch directory, program, limits and launcher. The
  // inner shell gets the scratch directory as $0, the program as $1 and the launcher as $2; it
  // runs the limits, writes its own process id and then execs, so that id stays valid for what it
  // becomes. $2 is unquoted so that a launcher such as "screen -q" splits into words and an empty
  // one vanishes. The status file comes last and by a rename, so once it exists it is complete,
  // and so are "signal" and "modes-after".
  std::ofstream(scratch_ / "run.sh")
      << "cd \"$1\" || exit 99\n"
         "stty -g >\"$2/modes-before\"\n"
         "perl \"$2/run.pl\" \"$2/signal\" sh -c \"$4\"'\n echo $$ >\"$0/pid\"; exec $2 \"$1\"' "
         "\"$2\" \"$3\" \"$5\"\n"
         "code=$?\n"
         "stty -g >\"$2/modes-after\"\n"
         "echo $code >\"$2/status.tmp\"\n"
         "mv \"$2/status.tmp\" \"$2/status\"\n";
  // tmux sets TERM itself after the session's variables.
  auto term = environment.find("TERM");
  // Quoted part by part here and once more as a whole below, because two shells read it: the one
  // popen starts and the one tmux starts in the pane.
  std::string wrapper =
      (term == environment.end() ? "" : "env TERM=" + shellQuoted(term->second) + " ") + "sh " +
      shellQuoted((scratch_ / "run.sh").string()) + " " + shellQuoted(workingDirectory.string()) +
      " " + shellQuoted(scratch_.string()) + " " + shellQuoted(TRAFILOG_BINARY) + " " +
      shellQuoted(limits) + " " + shellQuoted(launcher);
  // These defaults come first so that a LANG or LC_ALL from the test, given later, replaces them.
  std::string variables = " -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8";
  for (const auto& [name, value] : environment)
    if (name != "TERM") variables += " -e " + shellQuoted(name + "=" + value);
  tmux("-f " + shellQuoted((scratch_ / "tmux.conf").string()) + " new-session -d -s e2e -x " +
       std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
       shellQuoted(workingDirectory.string()) + variables + " " + shellQuoted(wrapper));
}

// Uses system() and not tmux(), which throws on failure: an exception leaving a destructor would
// end the whole test process.
TmuxSession::~TmuxSession() {
  // The server may be gone already, with the session's last window.
  [[maybe_unused]] int status =
      std::system(("env -u TMUX tmux -L " + shellQuoted(socket_) + " kill-server >" +
                   shellQuoted((scratch_ / "kill-server.txt").string()) + " 2>&1")
                      .c_str());
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

// -L selects this session's own server, and unsetting TMUX hides a tmux the tests themselves may
// be running in. -u and the locale keep captures in UTF-8 whatever the caller's environment.
std::string TmuxSession::tmux(const std::string& arguments) const {
  return run("env -u TMUX LC_ALL=C.UTF-8 tmux -u -L " + shellQuoted(socket_) + " " + arguments +
             " 2>&1");
}

// -l sends the text as characters, so "Enter" is five letters and not the key; -- lets it begin
// with a dash.
void TmuxSession::type(const std::string& text) {
  tmux("send-keys -t e2e -l -- " + shellQuoted(text));
}

// Sends bytes that need not be valid text: 0xE0 goes out as " e0". The loop variable is unsigned
// because a negative char would print as ffffffe0 and be cut off by the buffer.
void TmuxSession::typeBytes(const std::string& bytes) {
  std::string hex;
  for (unsigned char byte : bytes) {
    char text[4];
    std::snprintf(text, sizeof text, " %02x", byte);
    hex += text;
  }
  if (!hex.empty()) tmux("send-keys -t e2e -H" + hex);
}

void TmuxSession::press(const std::string& keyName) {
  tmux("send-keys -t e2e " + shellQuoted(keyName));
}

// Records from this moment on, so earlier output is missing unless something makes the program
// draw again. Call it once: with -o a second call closes the pipe. cat writes on its own time, so
// wait for the text expected in the record.
void TmuxSession::recordOutput() {
  tmux("pipe-pane -o -t e2e " +
       shellQuoted("cat >>" + shellQuoted((scratch_ / "output").string())));
}

std::string TmuxSession::recordedOutput() const { return fileText(scratch_ / "output"); }

std::string TmuxSession::screen() const { return tmux("capture-pane -p -t e2e"); }

std::string TmuxSession::screenWithAttributes() const { return tmux("capture-pane -p -e -t e2e"); }

// tmux counts from 0 and the result from 1: "4 6 1" becomes "row 7 column 5 shown".
std::string TmuxSession::cursor() const {
  std::istringstream place(
      tmux("display-message -p -t e2e '#{cursor_x} #{cursor_y} #{cursor_flag}'"));
  int column = 0, row = 0, shown = 0;
  place >> column >> row >> shown;
  return "row " + std::to_string(row + 1) + " column " + std::to_string(column + 1) +
         (shown ? " shown" : " hidden");
}

// Rows count from 1, and one past the end gives empty text. Each call captures the screen anew, so
// two calls can see different screens.
std::string TmuxSession::row(int r) const {
  std::istringstream lines(screen());
  std::string line;
  for (int at = 1; std::getline(lines, line); ++at) {
    if (at == r) return line;
  }
  return {};
}

// The condition is tried before the clock is looked at, so it runs at least once even with a limit
// of zero.
bool TmuxSession::waitUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds limit) const {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// A capture has a newline after each row, so the text must lie within one row.
bool TmuxSession::waitFor(const std::string& text, std::chrono::milliseconds limit) const {
  return waitUntil([&] { return screen().find(text) != std::string::npos; }, limit);
}

// True at once if the text has not appeared yet, so wait for it to appear first.
bool TmuxSession::waitForGone(const std::string& text, std::chrono::milliseconds limit) const {
  return waitUntil([&] { return screen().find(text) == std::string::npos; }, limit);
}

std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds limit) const {
  if (!waitUntil([&] { return std::filesystem::exists(scratch_ / "status"); }, limit))
    return std::nullopt;
  return std::stoi(fileText(scratch_ / "status"));
}

// Meaningful after waitForExit(). The check for empty text keeps two missing files from comparing
// as equal.
bool TmuxSession::terminalModesRestored() const {
  std::string before = savedTerminalModes();
  return !before.empty() && before == fileText(scratch_ / "modes-after");
}

// 0 stands for an ordinary exit but also for a file not yet written, so ask after waitForExit().
int TmuxSession::endingSignal() const {
  std::string signal = fileText(scratch_ / "signal");
  return signal.empty() ? 0 : std::stoi(signal);
}

bool TmuxSession::alternateScreenOn() const {
  return tmux("display-message -p -t e2e '#{alternate_on}'").substr(0, 1) == "1";
}

// Asks the pane's terminal device from outside, which works while the program is stopped.
std::string TmuxSession::terminalModesNow() const {
  std::string tty = tmux("display-message -p -t e2e '#{pane_tty}'");
  while (!tty.empty() && tty.back() == '\n') tty.pop_back();
  return run("stty -g -F " + shellQuoted(tty));
}

std::string TmuxSession::savedTerminalModes() const { return fileText(scratch_ / "modes-before"); }

int TmuxSession::bells() const {
  std::ifstream in(scratch_ / "bells");
  int count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

// Wait for the program's screen first: until the file is written this gives 0, and kill() with 0
// signals the caller's own process group.
int TmuxSession::programPid() const {
  std::string pid = fileText(scratch_ / "pid");
  return pid.empty() ? 0 : std::stoi(pid);
}

// Returns without waiting for the program to redraw, so follow it with a wait.
void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window -t e2e -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}
