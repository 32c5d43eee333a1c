#pragma once

#include <functional>
#include <string>

#include "platform/fatal_stop.hpp"

// The text of the fatal stop the action ends in.
inline std::string fatalTextOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalStop& stop) {
    return stop.text;
  }
  return "(no fatal stop)";
}
