#include "platform/keyboard_bytes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The characters of the bytes, with the open sequence flushed at the end as
// when its next byte does not come.
std::u32string charactersOf(const std::string& bytes) {
  KeyboardBytes keyboard;
  std::u32string characters;
  for (unsigned char byte : bytes) characters += keyboard.take(byte);
  return characters + keyboard.flush();
}

}  // namespace

TEST(KeyboardBytes, UtfEightSequencesAndEveryOtherByteAsLatinOne) {
  const struct {
    const char* what;
    std::string bytes;
    std::u32string characters;
  } cases[] = {
      {"ASCII", "I2A", U"I2A"},
      {"UTF-8 a grave", "\xC3\xA0", U"à"},
      {"UTF-8 three bytes", "\xE2\x94\x80", U"─"},
      {"UTF-8 four bytes", "\xF0\x9F\x93\xBB", U"\U0001F4FB"},
      {"lone Latin-1 a grave", "\xE0", U"à"},
      {"Latin-1 a grave then a letter", "\xE0X", U"àX"},
      {"Latin-1 capital A grave in a word", "Sant'\xC0ngelo", U"Sant'Àngelo"},
      {"stray continuation byte", "\x80", U"\u0080"},
      {"overlong lead C0", "\xC0\xAF", U"À¯"},
      {"E0 with a continuation that would be overlong", "\xE0\x80", U"à\u0080"},
      // Whole overlong forms of NUL and of "A": never one character.
      {"overlong E0 80 80", "\xE0\x80\x80", U"à\u0080\u0080"},
      {"overlong E0 81 81", "\xE0\x81\x81", U"à\u0081\u0081"},
      {"surrogate ED A0", "\xED\xA0\x80", U"í\u00A0\u0080"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"ô\u0090\u0080\u0080"},
      {"F5-FF never begin a sequence", "\xF5\xFF", U"õÿ"},
      {"sequence cut by ASCII", "\xE2\x94X", U"â\u0094X"},
      {"sequence cut by a new lead", "\xC3\xC3\xA9", U"Ãé"},
      {"sequence left open", "\xE2\x94", U"â\u0094"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(charactersOf(row.bytes), row.characters) << row.what;
  }
}

TEST(KeyboardBytes, NothingComesOutWhileASequenceIsOpen) {
  KeyboardBytes keyboard;
  EXPECT_EQ(keyboard.take(0xE2), U"");
  EXPECT_TRUE(keyboard.sequenceOpen());
  EXPECT_EQ(keyboard.take(0x94), U"");
  EXPECT_EQ(keyboard.take(0x80), U"─");
  EXPECT_FALSE(keyboard.sequenceOpen());
  EXPECT_EQ(keyboard.flush(), U"");
}

// Each byte 0x80-0xFF followed by a letter can never be UTF-8: every one of
// them comes out as its Latin-1 character, none is lost or merged.
TEST(KeyboardBytes, EveryHighByteBeforeALetterIsItsLatinOneCharacter) {
  std::string paste;
  std::u32string expected;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    paste += static_cast<char>(byte);
    paste += 'x';
    expected += static_cast<char32_t>(byte);
    expected += U'x';
  }
  EXPECT_EQ(charactersOf(paste), expected);
}
