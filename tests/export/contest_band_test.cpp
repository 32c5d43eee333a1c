#include "export/contest_band.hpp"

#include <gtest/gtest.h>

TEST(ContestBand, NamesInEitherFormAndTheDefaults) {
  struct Case {
    const char* text;
    const char* ediName;
    const char* adifName;
  } cases[] = {
      {"144 MHz", "144 MHz", "2m"},   {"144mhz", "144 MHz", "2m"},
      {"432 MHz", "432 MHz", "70cm"}, {"1,3 GHz", "1,3 GHz", "23cm"},
      {"1.3 GHz", "1,3 GHz", "23cm"}, {"1296 MHz", "1,3 GHz", "23cm"},
      {"23cm", "1,3 GHz", "23cm"},    {"10 GHz", "10 GHz", "3cm"},
      {"24ghz", "24 GHz", "1.25cm"},
  };
  for (const Case& c : cases) {
    std::optional<ContestBand> band = bandNamed(c.text);
    ASSERT_TRUE(band.has_value()) << c.text;
    EXPECT_EQ(band->ediName, c.ediName);
    EXPECT_EQ(band->adifName, c.adifName);
  }
  EXPECT_FALSE(bandNamed("145 MHz").has_value());
  EXPECT_FALSE(bandNamed("").has_value());
  EXPECT_EQ(defaultBand('V')->adifName, "2m");
  EXPECT_EQ(defaultBand('U')->adifName, "70cm");
  EXPECT_FALSE(defaultBand('S').has_value());
}
