#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

// The built program (TRAFILOG_BINARY) running in a detached tmux session of
// its own (own server socket, no user configuration, no status line), so an
// end-to-end test can type at it and read its screen as a user would.
//
//   TmuxSession session(dir.path());
//   ASSERT_TRUE(session.waitFor("P R E F A Z I O N E"));
//   session.press("Enter");
//   session.type("I1ABC");
//   EXPECT_EQ(session.waitForExit(), 0);
//
// The screen comes back as UTF-8 text, one line a row. The session and its
// server end when the object goes.
class TmuxSession {
 public:
  // Starts the program in the directory, with the variables added to its
  // environment (TRAFILOG_DRIVE_A, TRAFILOG_PRINTER...), in a window of the
  // given size; `limits` is a shell command run just before the program
  // starts, in its own process ("ulimit -f 8"); `launcher` a command the
  // program is started through ("screen -q"). A TERM given here replaces
  // tmux's own (tmux-256color).
  explicit TmuxSession(const std::filesystem::path& workingDirectory,
                       const std::map<std::string, std::string>& environment = {}, int columns = 80,
                       int rows = 25, const std::string& limits = ":",
                       const std::string& launcher = "");
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Types UTF-8 text literally, one key a character ("à" included).
  void type(const std::string& text);
  // Sends the bytes as they are, whether or not they are UTF-8, as a
  // terminal of another character set would.
  void typeBytes(const std::string& bytes);
  // Presses one named tmux key: "Enter", "Escape", "BSpace", "Up", "F1",
  // "Home", "NPage", "C-c"...
  void press(const std::string& keyName);

  // From now on every byte the program sends to the terminal is kept.
  void recordOutput();
  // The bytes sent since recordOutput.
  std::string recordedOutput() const;

  // The visible screen, one line a row (trailing blanks kept off by tmux).
  std::string screen() const;
  // Row r (1-based) of the screen, empty past the last one.
  std::string row(int r) const;
  // The screen with the colours and attributes as escape sequences.
  std::string screenWithAttributes() const;
  // Where the terminal's cursor is: "row R column C shown" (or "hidden"),
  // 1-based.
  std::string cursor() const;

  // Waits, looking about every 20 ms, until the condition holds.
  bool waitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Waits until the text is on the screen.
  bool waitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Waits until the screen no longer shows the text.
  bool waitForGone(const std::string& text,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // Waits for the program to end and gives its exit status; none when it is
  // still running after the limit.
  std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // After the program ended: whether the terminal modes (echo, canonical
  // input...) are the ones it had before the program started.
  bool terminalModesRestored() const;
  // After the program ended: the signal it died of, 0 when it exited.
  int endingSignal() const;
  // Whether the pane shows the terminal's alternate screen.
  bool alternateScreenOn() const;
  // The pane terminal's modes now (`stty -g`), and those it had before the
  // program started.
  std::string terminalModesNow() const;
  std::string savedTerminalModes() const;

  // How many times the program has rung the bell so far. Bells that come
  // close together may count once, so compare with an earlier count.
  int bells() const;

  // The process id of the program once it has started, 0 before.
  int programPid() const;
  // Resizes the window, as a user dragging the terminal's corner.
  void resize(int columns, int rows);

 private:
  std::string tmux(const std::string& arguments) const;

  std::string socket_;
  std::filesystem::path scratch_;
};
