/*
 * Turns the text of a device setting into the model, path and configuration list that Hamlib is to
 * be given, or into an Italian message. The value is first cut at semicolons; the first part names
 * the device in one of two forms, told apart by a comma, and the rest are name and value pairs.
 * Each step appends to the same configuration list, so the order of the steps is the order of
 * precedence. A separate function reads a frequency offset.
 */
#include "platform/device_setting.hpp"

#include <charconv>
#include <cmath>

namespace {

// Hamlib waits this long for each answer and sends a command once: a
// daemon that does not answer costs one bound, not several.
constexpr const char* defaultTimeoutMs = "200";
constexpr const char* defaultRetries = "0";

// The whole text must be the number: from_chars takes no leading blank or plus sign, and a rest
// such as the "x" of "4532x" is refused through `stop`. A number too big for int comes back as an
// error.
std::optional<int> wholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Gives at least one part, even for an empty text, so callers may use front() unchecked. Empty
// parts are kept: "1,,9600" gives three.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// "host:port", "[::1]:port": the port is what follows the last colon.
bool isDaemonAddress(std::string_view text) {
  std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  // An address in brackets needs something between them, and one without brackets may hold no
  // further colon: "[::1]:4532" is accepted, "::1:4532" is not, as its port could not be told from
  // the address.
  if (host.front() == '[' ? host.back() != ']' || host.size() < 3
                          : host.find(':') != std::string_view::npos)
    return false;
  return wholeNumber(text.substr(colon + 1), 1, 65535).has_value();
}

// May leave `setting` partly filled when it returns false; the caller then drops it and returns
// the message.
bool readDevice(std::string_view text, DeviceSetting& setting) {
  std::vector<std::string_view> fields = split(text, ',');
  if (fields.size() < 2 || fields.size() > 3 || fields[1].empty()) return false;
  std::optional<int> model = wholeNumber(fields[0], 1, 1'000'000'000);
  if (!model) return false;
  setting.model = *model;
  setting.pathname = fields[1];
  if (fields.size() == 3) {
    // The speed is only checked as a number; the text itself is stored, as the configuration holds
    // strings.
    if (!wholeNumber(fields[2], 1, 10'000'000)) return false;
    setting.configuration.emplace_back("serial_speed", fields[2]);
  }
  return true;
}

bool readPairs(const std::vector<std::string_view>& pairs, DeviceSetting& setting) {
  for (std::string_view pair : pairs) {
    // Cuts at the first "=", so a value may be empty or hold another "=". A name must not be
    // empty, and a semicolon at the end of the setting is refused, because it leaves an empty
    // pair.
    std::size_t equals = pair.find('=');
    if (equals == 0 || equals == std::string_view::npos) return false;
    setting.configuration.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
  }
  return true;
}

}  // namespace

std::variant<DeviceSetting, std::string> parseDeviceSetting(std::string_view name,
                                                            std::string_view value,
                                                            int networkModel) {
  DeviceSetting setting;
  setting.configuration = {{"timeout", defaultTimeoutMs}, {"retry", defaultRetries}};
  std::vector<std::string_view> parts = split(value, ';');
  std::string_view device = parts.front();
  parts.erase(parts.begin());
  bool read = false;
  // The comma is looked for before the address is tried, so "2,localhost:4532" is a model with a
  // path and does not take networkModel.
  if (device.find(',') != std::string_view::npos) {
    read = readDevice(device, setting);
  } else if (isDaemonAddress(device)) {
    setting.model = networkModel;
    setting.pathname = device;
    read = true;
  }
  if (!read || !readPairs(parts, setting)) {
    return std::string(name) + " non valido: \"" + std::string(value) +
           "\" (HOST:PORTA oppure MODELLO,DISPOSITIVO[,VELOCITA'], poi ;NOME=VALORE)";
  }
  return setting;
}

std::optional<double> parseOffsetMegahertz(std::string_view text) {
  double megahertz = 0;
  const char* end = text.data() + text.size();
  // The fixed format stops at an exponent, so "1e3" is refused. from_chars does accept "inf" and
  // "nan", hence the test for a finite value.
  auto [stop, error] = std::from_chars(text.data(), end, megahertz, std::chars_format::fixed);
  if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(megahertz))
    return std::nullopt;
  // The limit is in MHz, before the conversion: "-28.5" passes and gives -28500000 Hz.
  if (std::fabs(megahertz) > 1e6) return std::nullopt;
  return megahertz * 1e6;
}
