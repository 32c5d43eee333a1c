/*
 * Pins the conversion between single-precision numbers and their text, together with rounding and
 * fitting to a width. numberText writes a blank or a minus and then at most seven significant
 * digits. numberValue reads the number at the start of a text and gives 0 when there is none. The
 * last test sends values through both.
 */
#include "records/number_text.hpp"

#include <gtest/gtest.h>

TEST(NumberText, FormsOfTheSystem) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {123, " 123"},
      {-3, "-3"},
      {590001, " 590001"},
      {-1, "-1"},
      {0.5f, " .5"},
      {2.5f, " 2.5"},
      {-0.25f, "-.25"},
      {1.0f / 3, " .3333333"},
      {9999999, " 9999999"},
      {1e7f, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {20016, " 20016"},
      {0.1f, " .1"},
      {45.64584f, " 45.64584"},
      {-0.0f, " 0"},
      {100, " 100"},
      {-0.5f, "-.5"},
      {1234.5f, " 1234.5"},
      {0.05f, " .05"},
      {123456.7f, " 123456.7"},
      {-9999999, "-9999999"},
      {static_cast<float>(0.1 + 0.2), " .3"},
      {3.14159265f, " 3.141593"},
      {2.0f / 3, " .6666667"},
      {16777216, " 1.677722E+07"},
      {-12345678, "-1.234568E+07"},
      {1e10f, " 1E+10"},
      {2.5e12f, " 2.5E+12"},
      {1000000, " 1000000"},
  };
  // An exponent appears once seven digits cannot hold the whole part: 9999999 stays plain, while
  // 12345678 rounds to 1.234568E+07. Negative zero gets the blank, not the minus.
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberValue, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"", 0},        {"08", 8},          {"12AB", 12},    {"  59", 59},
      {"-3", -3},     {"2.5", 2.5f},      {".5", 0.5f},    {"1E3", 1000},
      {"1E", 1},      {"abc", 0},         {"+7x", 7},      {" 0930", 930},
      {"5 9", 5},     {"1e+2", 100},      {"  850", 850},  {"1.5E+2", 150},
      {"-.5", -0.5f}, {"12.", 12},        {"E5", 0},       {"- 5", 0},
      {"1e-1", 0.1f}, {"3,5", 3},         {"1.2.3", 1.2f}, {"-", 0},
      {".", 0},       {"590001", 590001}, {"1E+", 1},
  };
  // An exponent counts only when digits follow it, so 1E and 1E+ give 1 while 1e+2 gives 100.
  for (const Case& c : cases) EXPECT_EQ(numberValue(c.text), c.value) << c.text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.4), 2);
  EXPECT_EQ(roundHalfEven(2.6), 3);
}

TEST(Justification, LastCharactersAndFitted) {
  EXPECT_EQ(lastCharacters(" 52", 5), "   52");
  // The cut is at the front, so the sign's blank and the leading 1 are lost; fitted cuts at the
  // end instead.
  EXPECT_EQ(lastCharacters(" 1234567", 6), "234567");
  EXPECT_EQ(fitted("I1AB", 6), "I1AB  ");
  EXPECT_EQ(fitted("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
  EXPECT_EQ(fitted("456", 6, '_'), "456___");
}

TEST(NumberText, ReadsBackAsTheSameNumber) {
  const float values[] = {0,        1,       -1,     0.5f,      590001,   12.5f,
                          -273.15f, 1234567, 0.001f, 45.64584f, 9.999999f};
  for (float value : values) EXPECT_EQ(numberValue(numberText(value)), value) << value;
}
