#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "locator/locator.hpp"

namespace {

float qrbBetween(const std::string& own, const std::string& other) {
  const float degToRad = degToRadValue();
  Position a = locatorToPosition(own, degToRad);
  Position b = locatorToPosition(other, degToRad);
  return computeQrb(a.longitude, a.latitude, b.longitude, b.latitude);
}

struct Pair {
  const char* own;
  const char* other;
  float qrb;
};

TEST(ComputeQrb, ReferenceDistancesFromJN63GM) {
  const Pair pairs[] = {
      {"JN63GM", "JN63GM", 1},    {"JN63GM", "JN63GN", 4},     {"JN63GM", "JN53GM", 161},
      {"JN63GM", "FN20XR", 6803}, {"JN63GM", "RE78IR", 18533}, {"JN63GM", "AE66GL", 20016},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(qrbBetween(pair.own, pair.other), pair.qrb) << pair.own << " " << pair.other;
  }
}

// Worked out separately from the same rules (each stored value rounded to a
// 32-bit float). Short distances come in steps of the last bit of c; where c
// rounds to 1 two different sub-squares score 0.
TEST(ComputeQrb, HardCases) {
  const Pair pairs[] = {
      {"JN63GM", "JN63GL", 4},  // south
      {"JN63GM", "JN63HM", 7},  // east
      {"JN63GM", "JN63FM", 7},  // west
      {"JN63GM", "JN63HN", 8},  // north-east
      {"JN63GM", "JN63FL", 8},  // south-west
      {"JN63AA", "JN53XA", 7},  // across a square edge
      {"JN63AX", "JN64AA", 4},
      {"AJ05AM", "RJ95XM", 9},  // across the 180 degree meridian
      {"RR99XX", "RR99XW", 4},  // near the north pole
      {"RR99XX", "RR99WX", 0},  // 3 m apart: c rounds to 1
      {"AA00AA", "AA00BA", 0},  // near the south pole
      {"AA00AA", "AA00AB", 4},
      {"JN63GM", "AE66GK", 20012},  // near-antipodes, c one step above -1
      {"JN63GM", "AE66GM", 20012},
      {"JN63GM", "AE66FL", 20010},
      {"JN63GM", "AE66HL", 20010},
      {"JN63GM", "AE65GL", 19905},
      {"SA00AA", "RR99XX", 20012},  // first letters S to X
      {"SX99XX", "JN63GM", 1638},
      {"XX99XX", "AA00AA", 13345},
      {"TQ45KL", "JN63GM", 6730},
      {"SX99XX", "RR99XX", 6672},
      {"XX99XX", "XX99XW", 4},
      // Pairs where the reading of the rounding shows: the angle is kept in
      // double up to the final rounding (as a float it gives 1 km off) ...
      {"KH18WA", "FH43PL", 10109},
      {"CJ22CP", "QI18JE", 9064},
      // ... and s is stored as a float (kept in double it gives 1 km off).
      {"QF30VQ", "MV66JQ", 14332},
      {"AE16AR", "SJ33HU", 5260},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(qrbBetween(pair.own, pair.other), pair.qrb) << pair.own << " " << pair.other;
  }
}

TEST(ComputeQrb, SameSubSquareScoresOneEvenWhereNeighboursScoreZero) {
  EXPECT_EQ(qrbBetween("RR99XX", "RR99XX"), 1);
  EXPECT_EQ(qrbBetween("AA00AA", "AA00AA"), 1);
}

// A sub-square as a column and a row of the 12-by-24 grid of sub-squares
// per degree pair, counted from 180 W and 90 S.
struct Cell {
  int column;  // 0 .. 24*10*24-1
  int row;     // 0 .. 24*10*24-1
};

std::string locatorOf(Cell cell) {
  std::string text(6, ' ');
  text[0] = static_cast<char>('A' + cell.column / 240);
  text[1] = static_cast<char>('A' + cell.row / 240);
  text[2] = static_cast<char>('0' + cell.column % 240 / 24);
  text[3] = static_cast<char>('0' + cell.row % 240 / 24);
  text[4] = static_cast<char>('A' + cell.column % 24);
  text[5] = static_cast<char>('A' + cell.row % 24);
  return text;
}

// Great-circle distance of the two sub-square centres in double precision,
// from unit vectors, with the same earth radius.
double referenceKm(Cell a, Cell b) {
  auto unit = [](Cell cell) {
    double degree = std::numbers::pi / 180;
    double longitude = (-180 + (cell.column + 0.5) / 12) * degree;
    double latitude = (-90 + (cell.row + 0.5) / 24) * degree;
    return std::array<double, 3>{std::cos(latitude) * std::cos(longitude),
                                 std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
  };
  std::array<double, 3> u = unit(a), v = unit(b);
  double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  double cx = u[1] * v[2] - u[2] * v[1], cy = u[2] * v[0] - u[0] * v[2],
         cz = u[0] * v[1] - u[1] * v[0];
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 6371.33;
}

TEST(ComputeQrb, PropertiesOverRandomPairs) {
  constexpr int gridSize = 24 * 10 * 24;
  std::mt19937 generator(4242);
  std::uniform_int_distribution<int> anyCell(0, gridSize - 1), near(-3, 3);
  auto clamped = [](int value) { return std::clamp(value, 0, gridSize - 1); };
  int zeros = 0;
  for (int i = 0; i < 60000; ++i) {
    Cell a{anyCell(generator), anyCell(generator)};
    Cell b{anyCell(generator), anyCell(generator)};
    if (i % 3 == 1) b = Cell{clamped(a.column + near(generator)), clamped(a.row + near(generator))};
    if (i % 3 == 2) {
      // Close to the antipode of a, where c is close to -1.
      b = Cell{(a.column + gridSize / 2 + near(generator) + gridSize) % gridSize,
               clamped(gridSize / 2 - 1 - (a.row - gridSize / 2) + near(generator))};
    }
    std::string own = locatorOf(a), other = locatorOf(b);
    ASSERT_TRUE(checkLocator(own) == LocatorCheck::valid &&
                checkLocator(other) == LocatorCheck::valid)
        << own << " " << other;
    float qrb = qrbBetween(own, other);
    SCOPED_TRACE(own + " " + other);
    EXPECT_EQ(qrb, qrbBetween(other, own));
    EXPECT_EQ(qrbBetween(own, own), 1);
    EXPECT_EQ(qrb, std::floor(qrb));
    EXPECT_GE(qrb, 0);
    EXPECT_LE(qrb, 20016);
    if (own == other) continue;
    double reference = referenceKm(a, b);
    // c held in 32 bits moves the angle by at most about 1.6 km, the
    // rounding to whole kilometres by half a kilometre more.
    EXPECT_NEAR(qrb, reference, 2.2);
    // 0 only where c rounds to 1, closer than about 1.6 km.
    if (qrb == 0) {
      ++zeros;
      EXPECT_LT(reference, 1.6);
    }
  }
  EXPECT_GT(zeros, 0);
}

}  // namespace
