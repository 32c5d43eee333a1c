#include "locator/qth_locator.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

std::string converted(const std::string& qth) {
  std::optional<QthPosition> position = qthToPosition(qth);
  if (!position) return "refused";
  return positionToLocator(position->latitude, position->longitude);
}

TEST(QthConversion, ListedConversions) {
  struct Case {
    const char* qth;
    const char* locator;
  };
  const Case cases[] = {
      {"HF21D", "JN75CP"}, {"HF21J", "JN75BQ"}, {"HF80E", "JN75WA"},  // square 80: row 7, column 10
      {"EE55C", "JN44LH"}, {"ZZ10A", "IM99WX"},  // west of Greenwich, south of 40 N
  };
  for (const Case& c : cases) {
    EXPECT_EQ(converted(c.qth), std::string(1, '\0') + c.locator) << c.qth;
  }
}

TEST(QthToPosition, PlacesTheSmallSquare) {
  struct Case {
    const char* qth;
    double latitude;
    double longitude;
  };
  const Case cases[] = {
      {"HF21D", 45.64584, 14.164333},
      {"HF21J", 45.6875, 14.097667},
      {"ZZ10A", 39.97917, -0.102333},
  };
  for (const Case& c : cases) {
    std::optional<QthPosition> position = qthToPosition(c.qth);
    ASSERT_TRUE(position) << c.qth;
    EXPECT_NEAR(position->latitude, c.latitude, 5e-6) << c.qth;
    EXPECT_NEAR(position->longitude, c.longitude, 2e-6) << c.qth;
  }
}

// 39.97917 is the float 39.9791718, so HF21D's latitude rounds to the float
// of 45.64584 rather than to the one below it that the decimal constant gives.
TEST(QthToPosition, ConstantsAreThirtyTwoBitFloats) {
  EXPECT_EQ(qthToPosition("HF21D")->latitude, 45.64584f);
}

TEST(QthToPosition, SmallSquareOffsets) {
  // Same square HF21, each fifth character against the table's column and
  // row: 1/15 degree east and 1/24 degree south a step.
  const QthPosition base = *qthToPosition("HF21F");  // column 0, row 2
  struct Case {
    char fifth;
    int column;
    int row;
  };
  const Case cases[] = {
      {'A', 1, 0}, {'B', 2, 0}, {'C', 2, 1}, {'D', 2, 2}, {'E', 1, 2},
      {'F', 0, 2}, {'G', 0, 1}, {'H', 0, 0}, {'I', 0, 0}, {'J', 1, 1},
      {'K', 0, 1}, {'L', 0, 0}, {'Z', 0, 0}, {'d', 0, 0}, {'\x8E', 0, 0},
  };
  for (const Case& c : cases) {
    std::optional<QthPosition> position = qthToPosition(std::string("HF21") + c.fifth);
    ASSERT_TRUE(position) << c.fifth;
    EXPECT_NEAR(position->longitude - base.longitude, c.column / 15.0, 1e-5) << c.fifth;
    EXPECT_NEAR(position->latitude - base.latitude, (2 - c.row) / 24.0, 1e-5) << c.fifth;
  }
}

TEST(QthToPosition, RefusesWrongLengthAndFifthCharactersOutsideTheTable) {
  for (const char* qth : {"", "HF21", "HF21DX", "HF211", "HF21 ", "HF21@", "HF21-"}) {
    EXPECT_FALSE(qthToPosition(qth)) << qth;
  }
}

TEST(QthToPosition, NonDigitsInTheSquareNumberCountZero) {
  // "HFx1" is square 01 like "HF01"; a square number ending in a non-digit is
  // the tenth column of the row before.
  EXPECT_EQ(converted("HFx1D"), converted("HF01D"));
  EXPECT_EQ(converted("HF2xD"), converted("HF20D"));
}

TEST(PositionToLocator, SubSquareLetterIsRoundedNotCutDown) {
  // 2.56 minutes east of a whole degree divided by 5.12 is exactly one half:
  // it goes up to B, where cutting down would give A.
  EXPECT_EQ(positionToLocator(45, 0.0426666662f), std::string(1, '\0') + "JN05BA");
  // The second half of an odd degree counts its minutes from the square's
  // western edge.
  EXPECT_EQ(positionToLocator(45, 1.5f), std::string(1, '\0') + "JN05SA");
}

TEST(PositionToLocator, AnyFloatGivesSevenCharacters) {
  const float values[] = {0.0f,
                          -0.0f,
                          1e30f,
                          -1e30f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (float latitude : values) {
    for (float longitude : values) {
      std::string result = positionToLocator(latitude, longitude);
      EXPECT_EQ(result.size(), 7u);
      EXPECT_EQ(result[0], '\0');
    }
  }
}

}  // namespace
