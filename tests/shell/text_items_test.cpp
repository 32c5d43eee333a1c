/*
 * Pins how text splits into items, first on strings in memory against a table of expected items,
 * then through a reader on a file in a temporary directory. The reader test also covers two fatal
 * stops.
 */
#include "shell/text_items.hpp"

#include <gtest/gtest.h>

#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "support/temp_dir.hpp"

namespace {

using Items = std::vector<std::string>;

TEST(TextItems, LineReadingCases) {
  // A comma or a line end closes an item, and text between a closing quote and the next comma is
  // dropped: "q" tail,after gives q and after. An empty line yields one empty item, empty content
  // none. The literal breaks after \x1A because the a of "after" would count as another hex digit.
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
  for (const auto& [content, items] : cases) EXPECT_EQ(textItems(content), items) << content;
}

TEST(TextItems, ReaderGivesItemsInOrderThenStopsPastTheEnd) {
  TempDir dir;
  writeTextFile("ROSSI.PER", {"IK2ABC", " 42"}, "test");
  TextItemReader reader("ROSSI.PER", "lettura");
  EXPECT_EQ(reader.next(), "IK2ABC");
  EXPECT_FALSE(reader.atEnd());
  EXPECT_EQ(reader.next(), "42");
  EXPECT_TRUE(reader.atEnd());
  try {
    reader.next();
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
    EXPECT_EQ(stop.place, "lettura");
  }
  try {
    TextItemReader missing("BIANCHI.PER", "test");
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "File non trovato");
  }
}

}  // namespace
