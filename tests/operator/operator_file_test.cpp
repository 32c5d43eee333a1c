/*
 * Saves and loads operator data in a temporary current directory, checking the fixed file size,
 * the cutting and trimming of values, the stop on a short file and the building of file names.
 */
#include <gtest/gtest.h>

#include "operator/operator_store.hpp"
#include "operator/operator_test_support.hpp"
#include "platform/fatal_stop.hpp"

namespace {

TEST(OperatorFile, WrittenFilledToTheWidthsIn136Bytes) {
  OperatorScreen screen;
  saveOperatorFile("ROSSI.PER", rossiData());
  std::string bytes = fileBytes(screen.dir / "ROSSI.PER");
  // Field widths 24, 16, 20, 2, 20, 2, 11, 10, 3 and 8 make 116 characters; CR LF after each of
  // the ten lines adds 20.
  EXPECT_EQ(bytes.size(), 136u);
  EXPECT_EQ(bytes, fileBytes(operatorFixture("ROSSI.PER")));
}

TEST(OperatorFile, LongValuesAreCutAndReadBackWithoutTrailingBlanks) {
  OperatorScreen screen;
  OperatorData data = rossiData();
  data.opStreet = "Via Giuseppe Garibaldi";
  // An empty value still takes its three blanks in the file, so the size below stays 136.
  data.watts = "";
  saveOperatorFile("ROSSI.PER", data);
  OperatorData back = loadOperatorFile("ROSSI.PER");
  EXPECT_EQ(back.opStreet, "Via Giuseppe Gar");
  EXPECT_EQ(back.watts, "");
  EXPECT_EQ(back.opName, "Mario Rossi");
  EXPECT_EQ(back.aerial, "4X17EL");
  EXPECT_EQ(fileBytes(screen.dir / "ROSSI.PER").size(), 136u);
}

TEST(OperatorFile, ShortFileIsTheFatalStop) {
  OperatorScreen screen;
  // Two lines where ten are expected: the read of the third runs past the end.
  std::ofstream(screen.dir / "SHORT.PER", std::ios::binary) << "Mario Rossi\r\nVia Roma\r\n";
  try {
    loadOperatorFile("SHORT.PER");
    FAIL() << "a short file was read";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
  }
}

TEST(OperatorFile, TypedNamesBecomeUpperCaseNamesOfEightCharacters) {
  EXPECT_EQ(operatorFileNameOf("rossi"), "ROSSI.PER");
  EXPECT_EQ(operatorFileNameOf("verylongname"), "VERYLONG.PER");
  EXPECT_EQ(operatorFileNameOf("Vhf'96"), "VHF'96.PER");
}

}  // namespace
