#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/radio_link.hpp"
#include "platform/rotator_link.hpp"

// The station's rotator and radio, each there only when its setting is made.
struct Station {
  std::unique_ptr<RotatorLink> rotator;
  std::unique_ptr<RadioLink> radio;
};

// Reads TRAFILOG_ROTATOR, TRAFILOG_RIG and TRAFILOG_RIG_OFFSET (MHz added to
// what the radio reads). With neither device set nothing is loaded, no
// thread is started and no descriptor opened. Otherwise Hamlib is loaded and
// each device made and configured (not yet reached: that is the workers'
// business). The Italian reason, on one line, when a value cannot be read,
// Hamlib refuses a model or a configuration pair, or cannot be loaded.
std::variant<Station, std::string> stationFromEnvironment();
