// The radio and rotator workers against Hamlib's own daemons with the dummy
// models, and against ports that fail in the ways a station's do: the
// screen's wait stays bounded and a fault is tried again at the next contact.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/station.hpp"
#include "support/hamlib_daemon.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds bound = 300ms;
// What a loaded machine may add to a bounded wait before it returns.
constexpr milliseconds slack = 150ms;

Station stationWith(const char* name, const std::string& value) {
  setenv(name, value.c_str(), 1);
  auto station = stationFromEnvironment();
  unsetenv(name);
  unsetenv("TRAFILOG_RIG_OFFSET");  // a test's offset stays its own
  if (auto* problem = std::get_if<std::string>(&station)) ADD_FAILURE() << *problem;
  return std::move(std::get<Station>(station));
}

struct TimedReading {
  std::optional<RadioReading> reading;
  milliseconds took;
};

TimedReading timedRead(RadioLink& radio) {
  auto start = steady_clock::now();
  auto reading = radio.read(bound);
  return {reading, std::chrono::duration_cast<milliseconds>(steady_clock::now() - start)};
}

class RadioLinkTest : public ::testing::Test {
 protected:
  TempDir directory;
};

TEST_F(RadioLinkTest, ReadsTheDaemonsFrequencyAndModeWithTheOffsetAdded) {
  HamlibDaemon daemon("rigctld", directory.path());
  daemon.client({"F", "144300000", "M", "USB", "2400"});
  setenv("TRAFILOG_RIG_OFFSET", "288", 1);
  Station station = stationWith("TRAFILOG_RIG", daemon.address());
  ASSERT_TRUE(station.radio);
  EXPECT_FALSE(station.rotator);
  station.radio->startContact();
  auto reading = station.radio->read(2s);  // the first question also connects
  ASSERT_TRUE(reading);
  EXPECT_DOUBLE_EQ(reading->hertz, 432300000.0);
  EXPECT_EQ(reading->mode, "USB");

  // The operator turns the dial between two questions.
  daemon.client({"F", "144050000", "M", "CW", "500"});
  reading = station.radio->read(bound);
  ASSERT_TRUE(reading);
  EXPECT_DOUBLE_EQ(reading->hertz, 432050000.0);
  EXPECT_EQ(reading->mode, "CW");
}

TEST_F(RadioLinkTest, ADaemonKilledMidContestIsAFaultWithinTheBoundAndTriedAgainLater) {
  auto daemon = std::make_unique<HamlibDaemon>("rigctld", directory.path());
  // A daemon just started may be slow to answer on a loaded machine; what is
  // checked here is when the radio is asked, not how fast it answers.
  Station station = stationWith("TRAFILOG_RIG", daemon->address() + ";timeout=1000");
  station.radio->startContact();
  ASSERT_TRUE(station.radio->read(2s));
  daemon->kill();
  TimedReading afterKill = timedRead(*station.radio);
  EXPECT_FALSE(afterKill.reading);
  EXPECT_LE(afterKill.took, bound + slack);
  // In the same contact nothing is asked again: the answer is at once.
  TimedReading again = timedRead(*station.radio);
  EXPECT_FALSE(again.reading);
  EXPECT_LE(again.took, 20ms);
  // Back on its port, the daemon is asked again at the next contact only.
  daemon = std::make_unique<HamlibDaemon>("rigctld", directory.path(), daemon->port());
  EXPECT_FALSE(station.radio->read(bound));
  station.radio->startContact();
  EXPECT_TRUE(station.radio->read(2s));
}

struct FailingPort {
  const char* what;
  std::string address;
};

TEST_F(RadioLinkTest, APortThatFailsCostsAtMostTheBoundForEachContact) {
  FailingListener silent(Failing::silent);
  FailingListener dropping(Failing::dropping);
  FailingListener garbage(Failing::garbage);
  const FailingPort ports[] = {
      {"listens and never answers", silent.address()},
      {"drops each connection", dropping.address()},
      {"answers garbage", garbage.address()},
      {"refuses", "127.0.0.1:" + std::to_string(closedLoopbackPort())},
  };
  for (const FailingPort& port : ports) {
    SCOPED_TRACE(port.what);
    Station station = stationWith("TRAFILOG_RIG", port.address);
    for (int contact = 0; contact < 3; ++contact) {
      station.radio->startContact();
      TimedReading atCall = timedRead(*station.radio);
      TimedReading atLocator = timedRead(*station.radio);
      EXPECT_FALSE(atCall.reading);
      EXPECT_FALSE(atLocator.reading);
      EXPECT_LE(atCall.took, bound + slack);
      EXPECT_LE(atLocator.took, 20ms);
    }
  }
  EXPECT_GT(dropping.connections(), 0);
  EXPECT_GT(garbage.connections(), 0);
}

TEST_F(RadioLinkTest, AnAnswerLaterThanItsBoundIsDroppedAndAQuestionRunningIsNotAskedAgain) {
  FailingListener silent(Failing::silent);
  // Hamlib's own wait is set longer than the screen's bound.
  Station station = stationWith("TRAFILOG_RIG", silent.address() + ";timeout=1000");
  station.radio->startContact();
  TimedReading first = timedRead(*station.radio);
  EXPECT_FALSE(first.reading);
  EXPECT_LE(first.took, bound + slack);
  // The next contact comes while Hamlib still waits: the screen waits no
  // longer than the bound, and nothing is queued behind the question.
  station.radio->startContact();
  TimedReading second = timedRead(*station.radio);
  EXPECT_FALSE(second.reading);
  EXPECT_LE(second.took, bound + slack);
  // A third contact, with time enough, asks once more: one new connection.
  station.radio->startContact();
  EXPECT_FALSE(station.radio->read(10s));
  EXPECT_EQ(silent.connections(), 2);
}

// Reads the dummy rotator's azimuth through rotctl: "20.00\n0.00\n".
double azimuthOf(const HamlibDaemon& daemon) { return std::stod(daemon.client({"p"})); }

RotatorLink::Seen waitForView(RotatorLink& rotator, RotatorView::Kind kind,
                              std::chrono::seconds limit) {
  auto end = steady_clock::now() + limit;
  RotatorLink::Seen seen = rotator.seen();
  while (steady_clock::now() < end && !(seen.view && seen.view->kind == kind)) {
    std::this_thread::sleep_for(20ms);
    seen = rotator.seen();
  }
  return seen;
}

TEST(RotatorLink, ATurnSendsTheAntennaToTheHeadingAndFollowsItThere) {
  TempDir directory;
  HamlibDaemon daemon("rotctld", directory.path());
  Station station = stationWith("TRAFILOG_ROTATOR", daemon.address());
  ASSERT_TRUE(station.rotator);
  EXPECT_FALSE(station.radio);
  station.rotator->startContact();
  station.rotator->turnTo(14);
  EXPECT_TRUE(station.rotator->watching());
  // The dummy turns about 6 degrees a second: readings on the way show it.
  RotatorLink::Seen turning = waitForView(*station.rotator, RotatorView::Kind::turning, 5s);
  ASSERT_TRUE(turning.view);
  EXPECT_EQ(turning.view->heading, 14);
  EXPECT_LT(turning.view->azimuth, 12);
  RotatorLink::Seen arrived = waitForView(*station.rotator, RotatorView::Kind::arrived, 20s);
  ASSERT_TRUE(arrived.view && arrived.view->kind == RotatorView::Kind::arrived);
  EXPECT_GT(arrived.version, turning.version);
  EXPECT_FALSE(station.rotator->watching());
  EXPECT_NEAR(azimuthOf(daemon), 14, 2);
}

TEST(RotatorLink, StoppingTheWatchKeepsTheLastViewAndReadsNoMore) {
  TempDir directory;
  HamlibDaemon daemon("rotctld", directory.path());
  Station station = stationWith("TRAFILOG_ROTATOR", daemon.address());
  station.rotator->startContact();
  station.rotator->turnTo(90);
  RotatorLink::Seen turning = waitForView(*station.rotator, RotatorView::Kind::turning, 5s);
  ASSERT_TRUE(turning.view);
  station.rotator->stopWatching();
  EXPECT_FALSE(station.rotator->watching());
  RotatorLink::Seen after = station.rotator->seen();
  std::this_thread::sleep_for(1200ms);  // more than two reading intervals
  EXPECT_EQ(station.rotator->seen().version, after.version);
  // A new contact forgets the turn.
  station.rotator->startContact();
  EXPECT_FALSE(station.rotator->seen().view);
}

TEST(RotatorLink, ARotatorThatCannotBeReachedShowsAFaultAndIsTriedAgainAtTheNextContact) {
  TempDir directory;
  auto daemon = std::make_unique<HamlibDaemon>("rotctld", directory.path());
  Station station = stationWith("TRAFILOG_ROTATOR", daemon->address());
  daemon->kill();
  station.rotator->startContact();
  station.rotator->turnTo(30);
  RotatorLink::Seen failed = waitForView(*station.rotator, RotatorView::Kind::failed, 5s);
  ASSERT_TRUE(failed.view && failed.view->kind == RotatorView::Kind::failed);
  // The same contact sends nothing more.
  station.rotator->turnTo(30);
  EXPECT_FALSE(station.rotator->watching());
  // The next contact tries again, and fails again.
  station.rotator->startContact();
  EXPECT_FALSE(station.rotator->seen().view);
  station.rotator->turnTo(30);
  failed = waitForView(*station.rotator, RotatorView::Kind::failed, 5s);
  EXPECT_TRUE(failed.view && failed.view->kind == RotatorView::Kind::failed);
}

}  // namespace
