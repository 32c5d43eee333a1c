/*
 * Builds the station's device links from environment variables. Both device settings and the
 * offset are parsed before Hamlib is loaded, so a malformed value is reported without needing the
 * library. Raw handles come next, and they pass to their links only once each requested device has
 * been made. A failure at any step returns at once with its text as the string half of the
 * variant.
 */
#include "platform/station.hpp"

#include <csignal>
#include <cstdlib>
#include <optional>

namespace {

constexpr const char* rotatorName = "TRAFILOG_ROTATOR";
constexpr const char* radioName = "TRAFILOG_RIG";
constexpr const char* offsetName = "TRAFILOG_RIG_OFFSET";

// An empty variable counts as unset, so giving a name no value turns that setting off.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// A setting made, read; an error text on the way out.
struct Parsed {
  std::optional<DeviceSetting> setting;
  std::optional<std::string> problem;
};

// Both members empty means the variable is unset, which is no error, so callers test the problem
// first.
Parsed parsed(const char* name, int networkModel) {
  std::optional<std::string> value = environment(name);
  if (!value) return {};
  auto read = parseDeviceSetting(name, *value, networkModel);
  if (auto* problem = std::get_if<std::string>(&read)) return {std::nullopt, *problem};
  return {std::get<DeviceSetting>(read), std::nullopt};
}

}  // namespace

std::variant<Station, std::string> stationFromEnvironment() {
  Parsed rotator = parsed(rotatorName, ROT_MODEL_NETROTCTL);
  if (rotator.problem) return *rotator.problem;
  Parsed radio = parsed(radioName, RIG_MODEL_NETRIGCTL);
  if (radio.problem) return *radio.problem;
  double offsetHertz = 0;
  // The offset is checked even when no radio is set, so a bad one still ends the call.
  if (std::optional<std::string> offset = environment(offsetName)) {
    std::optional<double> hertz = parseOffsetMegahertz(*offset);
    if (!hertz) return std::string(offsetName) + " non valido: \"" + *offset + "\" (MHz)";
    offsetHertz = *hertz;
  }
  if (!rotator.setting && !radio.setting) return Station{};

  auto loaded = loadHamlib();
  if (auto* problem = std::get_if<std::string>(&loaded)) return *problem;
  auto hamlib = std::get<std::shared_ptr<const HamlibLibrary>>(loaded);
  ROT* rotatorHandle = nullptr;
  if (rotator.setting) {
    auto made = makeRotator(*hamlib, rotatorName, *rotator.setting);
    if (auto* problem = std::get_if<std::string>(&made)) return *problem;
    rotatorHandle = std::get<ROT*>(made);
  }
  RIG* radioHandle = nullptr;
  if (radio.setting) {
    auto made = makeRig(*hamlib, radioName, *radio.setting);
    if (auto* problem = std::get_if<std::string>(&made)) {
      // No link owns the rotator handle yet, so this exit must release it by hand or it would
      // leak.
      if (rotatorHandle != nullptr) hamlib->rotCleanup(rotatorHandle);
      return *problem;
    }
    radioHandle = std::get<RIG*>(made);
  }
  // A daemon that goes away makes Hamlib write to a closed socket: that is
  // an error to read, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  Station station;
  if (rotatorHandle != nullptr)
    station.rotator = std::make_unique<RotatorLink>(hamlib, rotatorHandle);
  if (radioHandle != nullptr)
    station.radio = std::make_unique<RadioLink>(hamlib, radioHandle, offsetHertz);
  return station;
}
