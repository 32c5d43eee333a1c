#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// How Hamlib reaches one device, as TRAFILOG_ROTATOR or TRAFILOG_RIG give it:
// "HOST:PORT" of a Hamlib network daemon, or "MODEL,DEVICE[,SPEED]" for a
// device Hamlib drives itself; either may go on with ";NAME=VALUE" pairs.
struct DeviceSetting {
  int model = 0;         // Hamlib's model number; its network model for HOST:PORT
  std::string pathname;  // "host:port" or the device's path
  // In the order they are set: timeout and retry first, then the speed,
  // then the pairs as given, so that a given pair wins.
  std::vector<std::pair<std::string, std::string>> configuration;
};

// The setting, or the Italian reason it cannot be read (no trailing newline).
// `networkModel` is Hamlib's model of the daemon a HOST:PORT names.
std::variant<DeviceSetting, std::string> parseDeviceSetting(std::string_view name,
                                                            std::string_view value,
                                                            int networkModel);

// A transverter offset in MHz ("1152", "-28.5"), in hertz; none when the text
// is no plain decimal number.
[[nodiscard]] std::optional<double> parseOffsetMegahertz(std::string_view text);
