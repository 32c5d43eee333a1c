// The rotator and radio settings: what each form becomes for Hamlib, what is
// refused before the screens start, and the transverter offset.
#include "platform/device_setting.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/station.hpp"
#include "support/temp_dir.hpp"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
// Handed to the parser as the model for the host:port form, which carries no number of its own;
// Hamlib uses 2 for its network client, for radios and rotators alike.
constexpr int networkModel = 2;

// One accepted text and the exact parts it must be split into.
struct Accepted {
  const char* value;
  int model;
  const char* pathname;
  Pairs configuration;
};

TEST(DeviceSetting, EachFormGivesHamlibItsModelPathAndPairsInOrder) {
  const Pairs defaults{{"timeout", "200"}, {"retry", "0"}};
  // Appends to a copy of the defaults without replacing any. For timeout=1000 the list therefore
  // holds timeout twice, 200 and then 1000, and the later one counts.
  auto with = [&](Pairs more) {
    Pairs all = defaults;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The rows also fix that an IPv6 host keeps its brackets, that a third field becomes the
  // serial_speed pair, and that a pair splits at its first equals sign, so name=a=b gives the
  // value a=b.
  const Accepted cases[] = {
      {"localhost:4532", networkModel, "localhost:4532", defaults},
      {"127.0.0.1:4533", networkModel, "127.0.0.1:4533", defaults},
      {"[::1]:4532", networkModel, "[::1]:4532", defaults},
      {"3073,/dev/ttyUSB0", 3073, "/dev/ttyUSB0", defaults},
      {"1022,/dev/ttyS0,9600", 1022, "/dev/ttyS0", with({{"serial_speed", "9600"}})},
      // A pair given wins because it is set after the defaults.
      {"host:1;timeout=1000;retry=2", networkModel, "host:1",
       with({{"timeout", "1000"}, {"retry", "2"}})},
      {"601,/dev/rot;post_write_delay=5;name=a=b", 601, "/dev/rot",
       with({{"post_write_delay", "5"}, {"name", "a=b"}})},
  };
  for (const Accepted& expected : cases) {
    SCOPED_TRACE(expected.value);
    auto parsed = parseDeviceSetting("TRAFILOG_RIG", expected.value, networkModel);
    // The message after << is evaluated only when the check fails, which is when the variant holds
    // the text.
    ASSERT_TRUE(std::holds_alternative<DeviceSetting>(parsed)) << std::get<std::string>(parsed);
    const DeviceSetting& setting = std::get<DeviceSetting>(parsed);
    EXPECT_EQ(setting.model, expected.model);
    EXPECT_EQ(setting.pathname, expected.pathname);
    // Compares whole vectors, so order and repeated names count as well as the values.
    EXPECT_EQ(setting.configuration, expected.configuration);
  }
}

TEST(DeviceSetting, AValueThatIsNeitherFormIsRefusedWithItsNameAndText) {
  // Near misses of both forms: ports just outside 1 to 65535, an IPv6 host with missing or
  // unclosed brackets, a model that is zero or not a number, a speed that is not a number, a field
  // too many, and pairs without a name or an equals sign. A closing semicolon is refused too,
  // since an empty pair follows it.
  const char* refused[] = {"",
                           "localhost",
                           "localhost:",
                           ":4532",
                           "localhost:0",
                           "localhost:65536",
                           "localhost:45x",
                           "::1:4532",
                           "[::1:4532",
                           "3073",
                           "3073,",
                           "x73,/dev/ttyUSB0",
                           "0,/dev/ttyUSB0",
                           "3073,/dev/ttyUSB0,fast",
                           "3073,/dev/ttyUSB0,9600,8",
                           "localhost:4532;timeout",
                           "localhost:4532;=5",
                           "localhost:4532;"};
  for (const char* value : refused) {
    SCOPED_TRACE(value);
    auto parsed = parseDeviceSetting("TRAFILOG_ROTATOR", value, networkModel);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& text = std::get<std::string>(parsed);
    // Position 0 means the text starts with the variable's name and the quoted value; the wording
    // after that is left open.
    EXPECT_EQ(text.find("TRAFILOG_ROTATOR non valido: \"" + std::string(value) + "\""), 0u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
}

TEST(DeviceSetting, TheOffsetIsAPlainNumberOfMegahertz) {
  // The result is in hertz: 1152 MHz becomes 1152000000.
  EXPECT_EQ(parseOffsetMegahertz("1152"), 1152e6);
  EXPECT_EQ(parseOffsetMegahertz("288"), 288e6);
  EXPECT_EQ(parseOffsetMegahertz("-28.5"), -28.5e6);
  // Zero is a valid offset: an empty optional would not equal 0.0, so this differs from a refusal.
  EXPECT_EQ(parseOffsetMegahertz("0"), 0.0);
  // Only digits, a point and a leading minus get through: no decimal comma, blanks, unit, exponent
  // or plus sign. The last value is well formed but too large.
  for (const char* refused :
       {"", "1,5", "1152 ", " 1152", "1152MHz", "1e3", "nan", "inf", "+5", "2000000"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(parseOffsetMegahertz(refused));
  }
}

// The settings for one start; a null pointer leaves that variable unset.
struct Environment {
  const char* rotator;
  const char* radio;
  const char* offset;
  const char* problemStart;
};

TEST(Station, AModelOrPairHamlibRefusesIsOneItalianLineBeforeAnythingStarts) {
  const TempDir directory;  // clears every TRAFILOG_ variable, here and at the end
  // The first four rows have a valid form and fail only when Hamlib is given the model or pair;
  // the others are refused while their text is parsed.
  const Environment cases[] = {
      {"999999,/dev/ttyUSB0", nullptr, nullptr,
       "TRAFILOG_ROTATOR: modello 999999 sconosciuto a Hamlib"},
      {nullptr, "999999,/dev/ttyUSB0", nullptr,
       "TRAFILOG_RIG: modello 999999 sconosciuto a Hamlib"},
      {nullptr, "127.0.0.1:4532;nonsense=1", nullptr,
       "TRAFILOG_RIG: Hamlib rifiuta la configurazione nonsense=1"},
      {"127.0.0.1:4533;timeout=abc", nullptr, nullptr,
       "TRAFILOG_ROTATOR: Hamlib rifiuta la configurazione timeout=abc"},
      {nullptr, "localhost", nullptr, "TRAFILOG_RIG non valido: \"localhost\""},
      {nullptr, "127.0.0.1:4532", "a lot", "TRAFILOG_RIG_OFFSET non valido: \"a lot\" (MHz)"},
      // A bad offset is refused even without a radio to add it to.
      {nullptr, nullptr, "1,5", "TRAFILOG_RIG_OFFSET non valido: \"1,5\" (MHz)"},
  };
  for (const Environment& environment : cases) {
    // Variables last for the whole process, so one set for the previous row would otherwise still
    // be there and could be the one refused.
    unsetenv("TRAFILOG_ROTATOR");
    unsetenv("TRAFILOG_RIG");
    unsetenv("TRAFILOG_RIG_OFFSET");
    // setenv must not be given a null value, hence the test; the 1 lets it overwrite.
    if (environment.rotator) setenv("TRAFILOG_ROTATOR", environment.rotator, 1);
    if (environment.radio) setenv("TRAFILOG_RIG", environment.radio, 1);
    if (environment.offset) setenv("TRAFILOG_RIG_OFFSET", environment.offset, 1);
    auto station = stationFromEnvironment();
    // Stops the test here if a station came back, because std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(station)) << environment.problemStart;
    EXPECT_EQ(std::get<std::string>(station).find(environment.problemStart), 0u)
        << std::get<std::string>(station);
  }
}

TEST(Station, WithoutSettingsThereIsNeitherDevice) {
  // Needed though no file is used: it clears the variables, so settings in the shell that runs the
  // tests cannot add a device.
  const TempDir directory;
  auto station = stationFromEnvironment();
  ASSERT_TRUE(std::holds_alternative<Station>(station));
  EXPECT_FALSE(std::get<Station>(station).radio);
  EXPECT_FALSE(std::get<Station>(station).rotator);
}

}  // namespace
