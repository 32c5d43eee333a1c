/*
 * Checks the lookup of a contest band from the text a user gives. bandNamed accepts frequencies
 * and wavelengths and returns one set of names for the output formats, so two spellings of a band
 * must agree in all four columns. defaultBand picks a band from a contest letter and gives none
 * where the letter leaves the band open.
 */
#include "export/contest_band.hpp"

#include <gtest/gtest.h>

TEST(ContestBand, NamesInEitherFormAndTheDefaults) {
  struct Case {
    const char* text;
    const char* ediName;
    const char* adifName;
    const char* cabrilloFrequency;
    const char* cabrilloCategory;
  } cases[] = {
      {"145 MHz", "145 MHz", "2m", "144", "2M"},
      {"144 MHz", "145 MHz", "2m", "144", "2M"},
      {"144mhz", "145 MHz", "2m", "144", "2M"},
      {"2m", "145 MHz", "2m", "144", "2M"},
      {"432 MHz", "435 MHz", "70cm", "432", "432"},
      {"435 MHz", "435 MHz", "70cm", "432", "432"},
      {"1,3 GHz", "1,3 GHz", "23cm", "1.2G", "1.2G"},
      {"1.3 GHz", "1,3 GHz", "23cm", "1.2G", "1.2G"},
      {"1296 MHz", "1,3 GHz", "23cm", "1.2G", "1.2G"},
      {"23cm", "1,3 GHz", "23cm", "1.2G", "1.2G"},
      {"2,3 GHz", "2,3 GHz", "13cm", "2.3G", "2.3G"},
      {"3.4 GHz", "3,4 GHz", "9cm", "3.4G", "3.4G"},
      {"5,7 GHz", "5,7 GHz", "6cm", "5.7G", "5.7G"},
      {"10 GHz", "10 GHz", "3cm", "10G", "10G"},
      {"24ghz", "24 GHz", "1.25cm", "24G", "24G"},
      {"47 GHz", "47 GHz", "6mm", "47G", "47G"},
      {"76 GHz", "76 GHz", "4mm", "75G", "75G"},
      {"120 GHz", "120 GHz", "2.5mm", "123G", "123G"},
      {"144 GHz", "144 GHz", "2mm", "134G", "134G"},
      {"248 GHz", "248 GHz", "1mm", "241G", "241G"},
      {"50 MHz", "50 MHz", "6m", "50", "6M"},
      {"70 MHz", "70 MHz", "4m", "70", "4M"},
  };
  for (const Case& c : cases) {
    std::optional<ContestBand> band = bandNamed(c.text);
    ASSERT_TRUE(band.has_value()) << c.text;
    EXPECT_EQ(band->ediName, c.ediName) << c.text;
    EXPECT_EQ(band->adifName, c.adifName) << c.text;
    EXPECT_EQ(band->cabrilloFrequency, c.cabrilloFrequency) << c.text;
    EXPECT_EQ(band->cabrilloCategory, c.cabrilloCategory) << c.text;
  }
  // A number without its unit is refused, although "144" is itself the Cabrillo frequency of the
  // 2m band; so is a frequency close to a known one, such as 146 MHz.
  for (const char* unknown : {"146 MHz", "", "144", "12 GHz"}) {
    EXPECT_FALSE(bandNamed(unknown).has_value()) << unknown;
  }
  // With no default for S, the band of such a contest has to be given explicitly.
  EXPECT_EQ(defaultBand('V')->ediName, "145 MHz");
  EXPECT_EQ(defaultBand('U')->ediName, "435 MHz");
  EXPECT_FALSE(defaultBand('S').has_value());
}
