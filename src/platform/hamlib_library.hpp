#pragma once

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/device_setting.hpp"

// Hamlib's calls the program makes, found in libhamlib.so.4 at run time: the
// library is mapped only when a rotator or a radio is set. Its own debug
// output is off from the moment it is loaded.
struct HamlibLibrary {
  decltype(&rig_init) rigInit = nullptr;
  decltype(&rig_cleanup) rigCleanup = nullptr;
  decltype(&rig_token_lookup) rigTokenLookup = nullptr;
  decltype(&rig_set_conf) rigSetConf = nullptr;
  decltype(&rig_open) rigOpen = nullptr;
  decltype(&rig_close) rigClose = nullptr;
  decltype(&rig_get_freq) rigGetFreq = nullptr;
  decltype(&rig_get_mode) rigGetMode = nullptr;
  decltype(&rig_strrmode) rigStrrmode = nullptr;
  decltype(&rig_set_cache_timeout_ms) rigSetCacheTimeoutMs = nullptr;
  decltype(&rot_init) rotInit = nullptr;
  decltype(&rot_cleanup) rotCleanup = nullptr;
  decltype(&rot_token_lookup) rotTokenLookup = nullptr;
  decltype(&rot_set_conf) rotSetConf = nullptr;
  decltype(&rot_open) rotOpen = nullptr;
  decltype(&rot_close) rotClose = nullptr;
  decltype(&rot_set_position) rotSetPosition = nullptr;
  decltype(&rot_get_position) rotGetPosition = nullptr;
};

// The library with every call found, or the Italian reason it is not there.
// It stays mapped for the rest of the program: a worker stuck in one of its
// calls may still be inside it at the end.
std::variant<std::shared_ptr<const HamlibLibrary>, std::string> loadHamlib();

// A radio or a rotator made and configured as the setting says, not yet
// opened; or the Italian reason Hamlib refused it (an unknown model, a
// configuration name it does not know or a value it refuses).
std::variant<RIG*, std::string> makeRig(const HamlibLibrary& hamlib, std::string_view name,
                                        const DeviceSetting& setting);
std::variant<ROT*, std::string> makeRotator(const HamlibLibrary& hamlib, std::string_view name,
                                            const DeviceSetting& setting);
