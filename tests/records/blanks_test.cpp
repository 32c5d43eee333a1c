/*
 * Checks that trimming at the end, or at both ends, removes outer blanks only, and that text of
 * nothing but blanks becomes empty.
 */
#include "records/blanks.hpp"

#include <gtest/gtest.h>

TEST(Blanks, PaddingGoesAndInnerBlanksStay) {
  struct Case {
    std::string_view text, trailing, around;
  };
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"I1AB      ", "I1AB", "I1AB"},
      {"  0930", "  0930", "0930"},
      {" Via Roma 5 ", " Via Roma 5", "Via Roma 5"},
  };
  for (const Case& c : cases) {
    // The quotes make blanks visible in a failure message.
    EXPECT_EQ(withoutTrailingBlanks(c.text), c.trailing) << '"' << c.text << '"';
    EXPECT_EQ(withoutBlanksAround(c.text), c.around) << '"' << c.text << '"';
  }
}
