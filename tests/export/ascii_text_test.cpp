/*
 * Checks how asciiFolded turns CP437 text into plain printable ASCII: accented letters keep their
 * base letter, and signs without a plain form become a question mark.
 */
#include "export/ascii_text.hpp"

#include <gtest/gtest.h>

#include "platform/cp437.hpp"

TEST(AsciiFolded, AccentedLettersLoseTheirAccents) {
  struct Case {
    const char* utf8;
    const char* ascii;
  } cases[] = {
      {"Città", "Citta"},
      {"perché più già", "perche piu gia"},
      {"Forlì Cesena", "Forli Cesena"},
      {"ÇÉÄÅÖÜÑ", "CEAAOUN"},
      {"çñüöäâêîôû", "cnuoaaeiou"},
      {"Straße æÆ", "Strasse aeAE"},
      {"Via Roma 5", "Via Roma 5"},
      {"N° 5 ÷ ║", "N? 5 ? ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(asciiFolded(cp437(c.utf8)), c.ascii) << c.utf8;
}

TEST(AsciiFolded, EveryByteBecomesPrintableAscii) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  for (char c : asciiFolded(everyByte)) {
    EXPECT_GE(static_cast<unsigned char>(c), 32);
    EXPECT_LT(static_cast<unsigned char>(c), 127);
  }
  // CR, LF and tab vanish without leaving a blank, while DEL (127) becomes a question mark.
  EXPECT_EQ(asciiFolded("a\r\nb\tc\x7f"), "abc?");
}
