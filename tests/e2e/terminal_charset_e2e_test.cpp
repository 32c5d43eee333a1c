// The terminal in a locale that is not UTF-8 and without colour: the bytes
// the program sends, as tmux's pane passes them on, and what tmux shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The screen with tmux's line-drawing cells (between SO and SI in its
// capture) as the box characters the terminal draws for them.
std::vector<std::string> drawnRows(const TmuxSession& session) {
  const std::map<char, std::string> boxOfKey = {
      {'l', "┌"}, {'k', "┐"}, {'m', "└"}, {'j', "┘"}, {'q', "─"}, {'x', "│"},
      {'t', "├"}, {'u', "┤"}, {'w', "┬"}, {'v', "┴"}, {'n', "┼"},
  };
  std::vector<std::string> rows;
  std::istringstream captured(session.screenWithAttributes());
  bool lineDrawing = false;  // the shift carries over from row to row
  for (std::string line; std::getline(captured, line);) {
    std::string row;
    for (std::size_t at = 0; at < line.size(); ++at) {
      if (line.compare(at, 2, "\x1b[") == 0) {
        at = line.find('m', at);
      } else if (line[at] == '\x0e' || line[at] == '\x0f') {
        lineDrawing = line[at] == '\x0e';
      } else if (lineDrawing && boxOfKey.count(line[at])) {
        row += boxOfKey.at(line[at]);
      } else {
        row += line[at];
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// The frame whole: its corners, its lines and both sides of every row.
void expectWholeFrame(const TmuxSession& session) {
  std::vector<std::string> rows = drawnRows(session);
  ASSERT_GE(rows.size(), 24u) << session.screen();
  const std::string line = repeated("─", 78);
  EXPECT_EQ(rows[0], "┌" + line + "┐") << session.screen();
  EXPECT_EQ(rows[23], "└" + line + "┘") << session.screen();
  EXPECT_EQ(rows[2].rfind("├─", 0), 0u) << rows[2];
  for (int row = 2; row <= 23; ++row) {
    const std::string& text = rows[row - 1];
    const std::string side = row == 3 ? "┤" : "│";
    EXPECT_EQ(text.rfind(row == 3 ? "├" : "│", 0), 0u) << "row " << row << ": " << text;
    EXPECT_TRUE(text.size() > side.size() && text.substr(text.size() - side.size()) == side)
        << "row " << row << ": " << text;
  }
}

bool onlySevenBitBytes(const std::string& bytes) {
  return std::none_of(bytes.begin(), bytes.end(),
                      [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// A contest log that already holds a contact: the index then says
// "File già con QSO", the accented letter on the screen.
void storeEarlierContact(const TempDir& dir) {
  std::ofstream(dir / steps::logName, std::ios::binary) << steps::record(1, "I2AAA", "0930");
}

// The SGR codes in force where the text begins in a row of
// `tmux capture-pane -e`: 1 bold, 2 dim, 5 blink, 7 reverse.
std::set<int> attributesAt(const std::string& capturedRow, const std::string& text) {
  std::set<int> codes;
  std::size_t target = capturedRow.find(text);
  for (std::size_t at = 0; at < target;) {
    if (capturedRow.compare(at, 2, "\x1b[") != 0) {
      ++at;
      continue;
    }
    std::size_t end = capturedRow.find('m', at);
    std::istringstream list(capturedRow.substr(at + 2, end - at - 2));
    for (std::string item; std::getline(list, item, ';');) {
      int code = item.empty() ? 0 : std::stoi(item);
      if (code == 0) codes.clear();
      if (code == 22) codes.erase(1), codes.erase(2);
      if (code == 25) codes.erase(5);
      if (code == 27) codes.erase(7);
      if (code != 0 && code < 10) codes.insert(code);
    }
    at = end + 1;
  }
  return codes;
}

std::string capturedRow(const TmuxSession& session, const std::string& text) {
  std::istringstream rows(session.screenWithAttributes());
  for (std::string row; std::getline(rows, row);) {
    if (row.find(text) != std::string::npos) return row;
  }
  return {};
}

// A colour sequence: SGR 30-49 or 90-107, or 38/48 with their colour.
bool sendsColour(const std::string& bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 2)) {
    std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || bytes[end] != 'm') continue;
    std::istringstream list(bytes.substr(at + 2, end - at - 2));
    for (std::string item; std::getline(list, item, ';');) {
      int code = item.empty() ? 0 : std::stoi(item);
      if ((code >= 30 && code <= 49) || (code >= 90 && code <= 107)) return true;
    }
  }
  return false;
}

}  // namespace

// LANG=C: the frames are the terminal's line drawing, the accented letter
// its plain letter, and no byte above 0x7F is sent.
TEST(TerminalCharset, ACLocaleSendsSevenBitsAndDrawsWholeFrames) {
  TempDir dir;
  storeEarlierContact(dir);
  TmuxSession session(dir.path(), {{"LANG", "C"}, {"LC_ALL", "C"}});
  ASSERT_TRUE(session.waitFor("P R E F A Z I O N E")) << session.screen();
  session.recordOutput();
  session.resize(80, 26);  // everything drawn again, into the record
  ASSERT_TRUE(session.waitUntil(
      [&] { return session.recordedOutput().find("P R E F A Z I O N E") != std::string::npos; }));
  expectWholeFrame(session);
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  expectWholeFrame(session);
  EXPECT_NE(session.row(5).find("1 ) SCRIVI LOG"), std::string::npos) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  session.type("1");
  ASSERT_TRUE(session.waitFor("File gia con QSO")) << session.screen();
  expectWholeFrame(session);
  const std::string sent = session.recordedOutput();
  EXPECT_TRUE(onlySevenBitBytes(sent));
  EXPECT_NE(sent.find('\x0e'), std::string::npos) << "no line drawing (tmux's smacs)";
}

// Debian's screen started with LANG=C, inside tmux: screen takes the
// program's line drawing and passes it on, so the frame and the menu are whole
// and nothing of the preface is left behind.
TEST(TerminalCharset, UnderScreenWithACLocaleTheFrameAndMenuAreWhole) {
  TempDir dir;
  std::filesystem::create_directory(dir / "screens");
  std::filesystem::permissions(dir / "screens", std::filesystem::perms::owner_all);
  std::ofstream(dir / "screenrc") << "startup_message off\n";
  TmuxSession session(dir.path(),
                      {{"LANG", "C"}, {"LC_ALL", "C"}, {"SCREENDIR", (dir / "screens").string()}},
                      80, 25, ":", "screen -c " + (dir / "screenrc").string() + " -q");
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  expectWholeFrame(session);
  EXPECT_NE(session.row(5).find("1 ) SCRIVI LOG"), std::string::npos) << session.screen();
  EXPECT_EQ(session.screen().find("P R E F A Z I O N E"), std::string::npos) << session.screen();
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();
}

// An ISO-8859-1 locale, built for the test: the accented letter arrives as
// its Latin-1 byte, never as UTF-8.
TEST(TerminalCharset, ALatinOneLocaleGetsLatinOneBytes) {
  TempDir dir;
  std::filesystem::create_directory(dir / "locales");
  std::string build = "localedef -i it_IT -f ISO-8859-1 '" + (dir / "locales").string() +
                      "/it_IT.ISO-8859-1' >'" + (dir / "localedef.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0) << "localedef failed (Debian's locales package)";
  storeEarlierContact(dir);
  TmuxSession session(dir.path(), {{"LOCPATH", (dir / "locales").string()},
                                   {"LANG", "it_IT.ISO-8859-1"},
                                   {"LC_ALL", "it_IT.ISO-8859-1"}});
  ASSERT_TRUE(session.waitFor("P R E F A Z I O N E")) << session.screen();
  session.recordOutput();
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  session.type("1");
  ASSERT_TRUE(session.waitUntil([&] {
    return session.recordedOutput().find("File gi\xE0 con QSO") != std::string::npos;
  })) << session.screen();
  const std::string sent = session.recordedOutput();
  EXPECT_EQ(sent.find("gi\xC3\xA0"), std::string::npos) << "UTF-8 sent";
  EXPECT_EQ(sent.find("\xE2\x95"), std::string::npos) << "UTF-8 box characters sent";
}

// NO_COLOR: no colour sequence at all, and what only colour told apart is
// carried by attributes.
TEST(TerminalCharset, NoColourSendsNoColourAndKeepsTheMeanings) {
  TempDir dir;
  TmuxSession session(dir.path(), {{"NO_COLOR", "1"}});
  ASSERT_TRUE(session.waitFor("P R E F A Z I O N E")) << session.screen();
  session.recordOutput();
  session.resize(80, 26);
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  session.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AAA", "0930"));
  steps::typeContact(session, "I2BBB", "0931", "JN53GM");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  // A typed time against the proposed reports; the confirmation.
  EXPECT_EQ(attributesAt(capturedRow(session, "0931"), "0931"), std::set<int>{1});
  EXPECT_EQ(attributesAt(capturedRow(session, "590002"), "590002"), std::set<int>{});
  EXPECT_EQ(attributesAt(capturedRow(session, "Ok  [ S/N ]"), "Ok  [ S/N ]"),
            (std::set<int>{5, 7}));
  session.type("N");
  ASSERT_TRUE(session.waitForGone("Ok  [ S/N ]")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::backToIndex(session));
  EXPECT_EQ(attributesAt(capturedRow(session, "Restore Dati"), "Restore Dati"), std::set<int>{2});
  session.type("1");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  session.type("I2AAA\r");
  ASSERT_TRUE(session.waitFor("GIA' COLLEGATO")) << session.screen();
  EXPECT_TRUE(attributesAt(capturedRow(session, "GIA' COLLEGATO"), "GIA' COLLEGATO").count(7));
  EXPECT_FALSE(sendsColour(session.recordedOutput()));
}
