#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "e2e/captured_picture.hpp"
#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/screen_picture.hpp"
#include "support/temp_dir.hpp"

namespace {

struct ClockScreen {
  const char* name;
  const char* fixture;
  std::function<void(TmuxSession&)> reach;
  int clockRow;  // a row that changes every second; 0: the clock shows minutes only
};

void PrintTo(const ClockScreen& screen, std::ostream* out) { *out << screen.name; }

void reachTimeZoneQuestion(TmuxSession& session) {
  steps::passPreface(session);
  session.type("1");
  ASSERT_TRUE(session.waitFor("Premi   S / L / N")) << session.screen();
}

void reachIndex(TmuxSession& session) { steps::startContest(session); }

const ClockScreen clockScreens[] = {
    {"MainMenu", "main_menu.picture", steps::passPreface, 20},
    {"TimeZoneQuestion", "time_zone_question.picture", reachTimeZoneQuestion, 10},
    {"Index", "index.picture", reachIndex, 0},
};

const char* terminals[] = {"tmux-256color", "xterm-256color"};

class ClockScreenPicture : public testing::TestWithParam<std::tuple<ClockScreen, const char*>> {};

// A hidden cursor may be anywhere.
bool cursorAsExpected(const std::string& cursor, const std::string& expected) {
  return expected == "hidden" ? cursor.ends_with(" hidden") : cursor == expected;
}

// What the operator sees, colours and cursor included, matches the fixture;
// a clock update on the way may briefly move the cursor, so it is waited for.
void expectPicture(const TmuxSession& session, const PictureFixture& expected) {
  std::string picture, cursor;
  bool same = session.waitUntil(
      [&] {
        picture = pictureOfCapture(session.screenWithAttributes(), expected);
        cursor = session.cursor();
        return picture == expected.picture && cursorAsExpected(cursor, expected.cursor);
      },
      std::chrono::seconds(5));
  EXPECT_TRUE(same);
  EXPECT_TRUE(rowsAre(picture, expected.picture));
  EXPECT_TRUE(cursorAsExpected(cursor, expected.cursor)) << cursor;
}

TEST_P(ClockScreenPicture, StaysAsDrawnWhileTheClockRuns) {
  const auto& [screen, terminal] = GetParam();
  PictureFixture expected = pictureFixture(fixtureBytes("terminal", screen.fixture));
  TempDir dir;
  TmuxSession session(dir.path(), {{"TERM", terminal}});
  screen.reach(session);
  if (testing::Test::HasFatalFailure()) return;

  expectPicture(session, expected);
  if (screen.clockRow == 0) return;
  // The updates after the first drawing are the ones that save and restore
  // the cursor and use the clock's colours as the default ones.
  for (int tick = 0; tick < 2; ++tick) {
    std::string clock = session.row(screen.clockRow);
    ASSERT_TRUE(session.waitForGone(clock, std::chrono::seconds(3))) << session.screen();
    expectPicture(session, expected);
  }
}

std::string caseName(const testing::TestParamInfo<ClockScreenPicture::ParamType>& tested) {
  std::string term = std::get<1>(tested.param);
  return std::string(std::get<0>(tested.param).name) + (term[0] == 't' ? "Tmux" : "Xterm");
}

INSTANTIATE_TEST_SUITE_P(EachClockScreen, ClockScreenPicture,
                         testing::Combine(testing::ValuesIn(clockScreens),
                                          testing::ValuesIn(terminals)),
                         caseName);

}  // namespace
