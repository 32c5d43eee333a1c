/*
 * Loads Hamlib with dlopen and builds handles through the function pointers it finds there.
 * Control starts in loadHamlib, which fills one table of calls or gives a text. makeRig and
 * makeRotator take that table, create a handle for the model number and pass it to the shared
 * configured step, which sets the path and then each pair. A failure comes back as the string side
 * of the variant, and a handle that was refused is cleaned up before the text is returned.
 */
#include "platform/hamlib_library.hpp"

#include <dlfcn.h>

namespace {

constexpr const char* libraryName = "libhamlib.so.4";

// The pointer type is deduced from the field passed in, so the cast follows Hamlib's own
// declaration. A missing symbol leaves the field null and gives false.
template <typename Call>
bool find(void* library, const char* symbol, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, symbol));
  return call != nullptr;
}

// The chain stops at the first missing symbol and leaves the later fields null, so the table may
// be used only when this returns true.
bool findAll(void* library, HamlibLibrary& hamlib) {
  return find(library, "rig_init", hamlib.rigInit) &&
         find(library, "rig_cleanup", hamlib.rigCleanup) &&
         find(library, "rig_token_lookup", hamlib.rigTokenLookup) &&
         find(library, "rig_set_conf", hamlib.rigSetConf) &&
         find(library, "rig_open", hamlib.rigOpen) && find(library, "rig_close", hamlib.rigClose) &&
         find(library, "rig_get_freq", hamlib.rigGetFreq) &&
         find(library, "rig_get_mode", hamlib.rigGetMode) &&
         find(library, "rig_strrmode", hamlib.rigStrrmode) &&
         find(library, "rig_set_cache_timeout_ms", hamlib.rigSetCacheTimeoutMs) &&
         find(library, "rot_init", hamlib.rotInit) &&
         find(library, "rot_cleanup", hamlib.rotCleanup) &&
         find(library, "rot_token_lookup", hamlib.rotTokenLookup) &&
         find(library, "rot_set_conf", hamlib.rotSetConf) &&
         find(library, "rot_open", hamlib.rotOpen) && find(library, "rot_close", hamlib.rotClose) &&
         find(library, "rot_set_position", hamlib.rotSetPosition) &&
         find(library, "rot_get_position", hamlib.rotGetPosition);
}

// For the name "radio" and model 9999 the text is "radio: modello 9999 sconosciuto a Hamlib".
std::string refusedModel(std::string_view name, int model) {
  return std::string(name) + ": modello " + std::to_string(model) + " sconosciuto a Hamlib";
}

std::string refusedPair(std::string_view name, const std::string& key, const std::string& value) {
  return std::string(name) + ": Hamlib rifiuta la configurazione " + key + "=" + value;
}

// Hamlib's two handle kinds take their path and pairs alike.
template <typename Handle, typename Lookup, typename SetConf>
std::variant<Handle*, std::string> configured(Handle* handle, std::string_view name,
                                              const DeviceSetting& setting, const char* pathToken,
                                              Lookup lookup, SetConf setConf) {
  // Hamlib sets a value by token, so the name is looked up first. RIG_CONF_END means the name is
  // unknown, and setConf is then not called. Both cases give the same false, for rotators as well
  // as radios.
  auto set = [&](const std::string& key, const std::string& value) {
    token_t token = lookup(handle, key.c_str());
    return token != RIG_CONF_END && setConf(handle, token, value.c_str()) == RIG_OK;
  };
  // The path goes in before the pairs, and the first refusal ends the work with the name and value
  // that caused it. The handle is not freed here: that stays with the caller.
  if (!set(pathToken, setting.pathname)) return refusedPair(name, pathToken, setting.pathname);
  for (const auto& [key, value] : setting.configuration) {
    if (!set(key, value)) return refusedPair(name, key, value);
  }
  return handle;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Hamlib 4.5 drops a few blocks of its own each time a device is opened
// again after a fault; they are not the program's to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libhamlib.so"; }
#endif

std::variant<std::shared_ptr<const HamlibLibrary>, std::string> loadHamlib() {
  // RTLD_NOW resolves the library's undefined functions here, so one that cannot be bound fails
  // the load and not a later call. RTLD_LOCAL keeps its symbols from resolving those of libraries
  // loaded afterwards.
  void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return std::string("libreria Hamlib ") + libraryName +
           " non caricata; installare il pacchetto libhamlib4";
  }
  auto hamlib = std::make_shared<HamlibLibrary>();
  // Needed only once, so it is looked up apart and has no field in the table.
  auto setDebug = reinterpret_cast<decltype(&rig_set_debug)>(dlsym(library, "rig_set_debug"));
  if (setDebug == nullptr || !findAll(library, *hamlib)) {
    return std::string("libreria Hamlib ") + libraryName + " senza le funzioni attese";
  }
  setDebug(RIG_DEBUG_NONE);
  return hamlib;
}

std::variant<RIG*, std::string> makeRig(const HamlibLibrary& hamlib, std::string_view name,
                                        const DeviceSetting& setting) {
  RIG* rig = hamlib.rigInit(static_cast<rig_model_t>(setting.model));
  if (rig == nullptr) return refusedModel(name, setting.model);
  // Hamlib keeps what it read for a while and hands it back without asking
  // the radio, even from a daemon that has gone: every question is asked.
  hamlib.rigSetCacheTimeoutMs(rig, HAMLIB_CACHE_ALL, 0);
  auto made =
      configured(rig, name, setting, "rig_pathname", hamlib.rigTokenLookup, hamlib.rigSetConf);
  // On refusal the handle is cleaned up here, since the caller gets only the text. On success it
  // passes to the caller, who must clean it up.
  if (std::holds_alternative<std::string>(made)) hamlib.rigCleanup(rig);
  return made;
}

std::variant<ROT*, std::string> makeRotator(const HamlibLibrary& hamlib, std::string_view name,
                                            const DeviceSetting& setting) {
  ROT* rotator = hamlib.rotInit(static_cast<rot_model_t>(setting.model));
  if (rotator == nullptr) return refusedModel(name, setting.model);
  auto made =
      configured(rotator, name, setting, "rot_pathname", hamlib.rotTokenLookup, hamlib.rotSetConf);
  // As for a radio: a refused handle ends here, a configured one belongs to the caller.
  if (std::holds_alternative<std::string>(made)) hamlib.rotCleanup(rotator);
  return made;
}
