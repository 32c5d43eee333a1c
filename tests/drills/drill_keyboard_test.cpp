// Keyboard bytes that are not UTF-8, typed at the real program: a Latin-1
// terminal's lone 0xE0 is "à", a key with no code page 437 code rings the
// bell, a paste of 500 bytes of 0x80-0xFF into the call field neither blocks
// it nor ends the program, and the contact typed next is stored.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string callQuestion = "Call  ( M = MENU )    ? ";

// At the call question of contact 1, with its field empty.
void atTheFirstCall(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_TRUE(session.waitFor(callQuestion)) << session.screen();
}

// The rest of contact 1 after its call, confirmed; it must be stored as
// I2AA at 08.01.
void finishTheContact(TmuxSession& session, const std::filesystem::path& dir) {
  session.type("\r0801\r\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  EXPECT_EQ(fileBytes(dir / steps::logName), steps::record(1, "I2AA", "0801"));
}

// What the call field of row 10 shows, without the frame's side line.
std::string callField(const TmuxSession& session) {
  std::string row = session.row(10);
  std::size_t at = row.find(callQuestion);
  if (at == std::string::npos) return "?";
  std::string field = row.substr(at + callQuestion.size());
  if (field.size() >= 3 && field.compare(field.size() - 3, 3, "║") == 0)
    field.resize(field.size() - 3);
  return field.substr(0, field.find_last_not_of(' ') + 1);
}

bool callFieldShows(const TmuxSession& session, const std::string& text) {
  return session.waitUntil([&] { return callField(session) == text; });
}

bool bellAfter(const TmuxSession& session, int before) {
  return session.waitUntil([&] { return session.bells() > before; });
}

}  // namespace

// The name of new operator data takes accented letters: a Latin-1 "à" is
// the same letter as a UTF-8 one, a letter code page 437 lacks beeps.
TEST(DrillKeyboard, LatinOneAGraveIsReadAndKeysWithoutACodeBeep) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::reachNewOperatorData(session));
  session.type("Sant'");
  session.typeBytes("\xE0");
  ASSERT_TRUE(session.waitFor("Sant'à")) << session.screen();
  int bells = session.bells();
  session.typeBytes("\xC0");  // Latin-1 "À": code page 437 has no such letter
  EXPECT_TRUE(bellAfter(session, bells)) << "Latin-1 À refused with a beep";
  bells = session.bells();
  session.type("À");
  EXPECT_TRUE(bellAfter(session, bells)) << "UTF-8 À refused with a beep";
  session.type("ngelo à");
  EXPECT_TRUE(session.waitFor("Sant'àngelo à")) << session.screen();
}

// A Latin-1 "à" in a call is the letter "à", which a call cannot hold: the
// call beeps and is asked again, and the keys after it still work. A
// Latin-1 "À" has no code page 437 code and beeps as it is typed.
TEST(DrillKeyboard, LatinOneLetterInTheCallBeepsAndTheNextKeysWork) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(atTheFirstCall(session));
  session.type("I2");
  session.typeBytes("\xE0");
  ASSERT_TRUE(callFieldShows(session, "I2à")) << session.screen();
  int bells = session.bells();
  session.typeBytes("\xC0");
  EXPECT_TRUE(bellAfter(session, bells)) << "Latin-1 À refused with a beep";
  EXPECT_EQ(callField(session), "I2à");
  bells = session.bells();
  session.press("Enter");
  EXPECT_TRUE(bellAfter(session, bells)) << "a call with à refused with a beep";
  ASSERT_TRUE(callFieldShows(session, "")) << session.screen();
  session.type("I2AA");
  ASSERT_TRUE(callFieldShows(session, "I2AA")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(finishTheContact(session, dir.path()));
}

TEST(DrillKeyboard, LongPasteOfHighBytesIntoTheCallField) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(atTheFirstCall(session));
  std::string paste;
  for (int i = 0; i < 499; ++i) paste += static_cast<char>(0x80 + (i * 37) % 128);
  paste += '\xE0';  // a lead byte whose sequence never comes
  int bells = session.bells();
  session.typeBytes(paste);
  EXPECT_TRUE(bellAfter(session, bells)) << "bytes without a code page 437 code beep";
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(500)), std::nullopt)
      << "the paste ended the program";
  // Whatever the field took of the paste is rubbed out again.
  session.type(std::string(300, '\x7f') + "I2AA");
  ASSERT_TRUE(callFieldShows(session, "I2AA")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(finishTheContact(session, dir.path()));
  std::cout << "keyboard drill: 500 bytes of 0x80-0xFF pasted into the call field, "
            << "the bell rang, then contact 1 was stored\n";
}
