/*
 * Checks that a TextItemReader hands out a file's items in order, and that reading past the last
 * one or opening a missing file is a fatal stop.
 */
#include "shell/text_item_reader.hpp"

#include <gtest/gtest.h>

#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(TextItemReader, GivesItemsInOrderThenStopsPastTheEnd) {
  TempDir dir;
  writeWholeFile("ROSSI.PER", "IK2ABC\r\n 42\r\n");
  TextItemReader reader("ROSSI.PER");
  EXPECT_EQ(reader.next(), "IK2ABC");
  EXPECT_FALSE(reader.atEnd());
  // The blank before 42 in the file is not part of the item.
  EXPECT_EQ(reader.next(), "42");
  EXPECT_TRUE(reader.atEnd());
  try {
    reader.next();
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
  }
  try {
    TextItemReader missing("BIANCHI.PER");
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "File non trovato");
  }
}

}  // namespace
