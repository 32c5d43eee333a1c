/*
 * Exercises two readers of text content and the writer that goes with them. textItems splits at
 * commas as well as line ends, while lineItems gives one value for each line. Both trim blanks
 * outside quotes, take CR LF, CR or LF as a line end and stop at the character 0x1A.
 */
#include "records/text_items.hpp"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

TEST(TextItems, LineReadingCases) {
  // The literal with 0x1A is split because a hexadecimal escape would otherwise take in the letter
  // a that follows it.
  const std::pair<const char*, Items> cases[] = {
      {"IK2ABC\r\n 1234\r\n", {"IK2ABC", "1234"}},
      {"IK2ABC\n 1234\n", {"IK2ABC", "1234"}},
      {"   Rossi Mario   \r\n", {"Rossi Mario"}},
      {"a,b , c\r\n", {"a", "b", "c"}},
      {"\"Via Roma, 1\"\r\nx\r\n", {"Via Roma, 1", "x"}},
      {"  \"  blanks kept  \"  \r\n", {"  blanks kept  "}},
      {"\"open quote\r\nnext\r\n", {"open quote", "next"}},
      {"\"q\" tail,after\r\n", {"q", "after"}},
      {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
      {"last without end", {"last without end"}},
      {"a\rb\r", {"a", "b"}},
      {"kept\r\n\x1A"
       "after the end mark",
       {"kept"}},
      {"", {}},
      {"\r\n", {""}},
  };
  // An empty line is an empty item, but nothing is added after the last line end: CR LF alone
  // gives one item, empty content gives none.
  for (const auto& [content, items] : cases) EXPECT_EQ(textItems(content), items) << content;
}

TEST(TextItems, LineItemsReadEachLineAlone) {
  const std::pair<const char*, Items> cases[] = {
      {"FIXED   \r\n  ###\r\n", {"FIXED", "###"}},
      {"\"Radio\" Club Nord\r\nnext\r\n", {"Radio", "next"}},
      {"Via Dante, 12\r\nPG\r\n", {"Via Dante", "PG"}},
      {"\"open quote\r\nnext\r\n", {"open quote", "next"}},
      {"\"Via Roma, 1\"\r\nx\r\n", {"Via Roma, 1", "x"}},
      {"one\r\n\r\n   \r\nfour\r\n", {"one", "", "", "four"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"kept\r\n\x1A"
       "after the end mark\r\n",
       {"kept"}},
      {"", {}},
  };
  for (const auto& [content, values] : cases) EXPECT_EQ(lineItems(content), values) << content;
}

TEST(TextItems, LinesAreWrittenEndedByCrLfAndReadBack) {
  const Items lines = {"IK2ABC", " 1234", "Citt\x85", ""};
  EXPECT_EQ(crLfText(lines), "IK2ABC\r\n 1234\r\nCitt\x85\r\n\r\n");
  EXPECT_EQ(textItems(crLfText(lines)), (Items{"IK2ABC", "1234", "Citt\x85", ""}));
  EXPECT_EQ(crLfText({}), "");
}

}  // namespace
