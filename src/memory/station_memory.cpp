/*
 * Keeps stations in a vector and finds them by exact call, by a near spelling or by a part of the
 * call. A station's number is its place in that vector. The builder adds stations as they arrive;
 * finish() then calls index(), which sorts them by rank and builds the call table and the trigram
 * lists on the new numbers. From then on a lower number means a better rank, so both searches can
 * stop once they have the results they were asked for.
 */
#include "memory/station_memory.hpp"

#include <algorithm>

#include "records/number_text.hpp"

namespace {

constexpr std::string_view callAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
constexpr std::uint32_t trigramCount = 37 * 37 * 37;

int letterIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return 26 + (c - '0');
  return c == '/' ? 36 : -1;
}

// The three characters as one number below trigramCount; -1 when one is
// no character of a call.
std::int32_t trigramAt(std::string_view text, std::size_t at) {
  // Base 37: "ABC" gives (0 * 37 + 1) * 37 + 2 = 39, and "///" gives the highest key, 50652. The
  // caller must leave three characters from `at` on.
  std::int32_t key = 0;
  for (std::size_t i = at; i < at + 3; ++i) {
    int letter = letterIndex(text[i]);
    if (letter < 0) return -1;
    key = key * 37 + letter;
  }
  return key;
}

// The rank as whole numbers compared in order: the most contests, then the
// latest date, then the call's bytes (ten at most, a shorter call first).
struct RankKey {
  std::uint64_t countAndDate;
  std::uint64_t callFront;  // the first eight characters, the first the highest
  std::uint32_t callBack;   // the last two, then the length
  std::uint32_t number;
  bool operator<(const RankKey& other) const {
    if (countAndDate != other.countAndDate) return countAndDate < other.countAndDate;
    if (callFront != other.callFront) return callFront < other.callFront;
    return callBack < other.callBack;
  }
};

template <typename Station>
RankKey rankKey(const Station& station, std::uint32_t number) {
  RankKey key{};
  // Both numbers are subtracted from their maximum so that an ascending sort puts the larger
  // first: 3 contests give 65532, 2 give 65533. The contests sit above the 32 date bits and so
  // decide before the date.
  key.countAndDate = (std::uint64_t{0xFFFF} - station.contests) << 32 |
                     (std::uint64_t{0xFFFFFFFF} - static_cast<std::uint32_t>(station.lastOrdinal));
  // The first character ends up in the highest byte, so comparing the numbers compares the calls
  // byte by byte. Zeros past the end sort a short call before a longer one that begins with it.
  for (std::size_t at = 0; at < 8; ++at) {
    key.callFront = key.callFront << 8 |
                    (at < station.callLength ? static_cast<unsigned char>(station.call[at]) : 0);
  }
  for (std::size_t at = 8; at < 10; ++at) {
    key.callBack = key.callBack << 8 |
                   (at < station.callLength ? static_cast<unsigned char>(station.call[at]) : 0);
  }
  key.callBack = key.callBack << 8 | station.callLength;
  key.number = number;
  return key;
}

template <typename Array>
void copyInto(Array& target, std::uint8_t& length, std::string_view text) {
  // A longer text is cut to the array and no terminator is written; the length alone marks the
  // end.
  length = static_cast<std::uint8_t>(std::min(text.size(), target.size()));
  std::copy_n(text.begin(), length, target.begin());
}

}  // namespace

std::uint32_t StationMemory::numberOf(std::string_view call) const {
  return table_.find(call, [this](std::uint32_t n) { return stations_[n].callText(); });
}

std::optional<StationFacts> StationMemory::find(std::string_view call) const {
  std::uint32_t number = numberOf(call);
  if (number == CallTable::none) return std::nullopt;
  const Station& station = stations_[number];
  StationFacts facts;
  facts.call = station.callText();
  facts.locator.assign(station.locator.data(), station.locatorLength);
  facts.contests = station.contests;
  // Takes the ordinal apart: 20080612 / 10000 is 2008, 200806 % 100 is 6 and 20080612 % 100 is 12.
  facts.lastDate = {station.lastOrdinal / 10000, station.lastOrdinal / 100 % 100,
                    station.lastOrdinal % 100, station.yearShown};
  return facts;
}

// Every text one edit from the call that names a known station.
void StationMemory::addNeighbours(std::string_view call, std::vector<std::uint32_t>& found) const {
  // The callers pass ten characters at most, and insertion is left out at that length, so no text
  // tried is longer than ten.
  std::array<char, 12> buffer{};
  auto tryText = [&](std::size_t length) {
    std::uint32_t number = numberOf(std::string_view(buffer.data(), length));
    if (number != CallTable::none) found.push_back(number);
  };
  const std::size_t length = call.size();
  for (std::size_t at = 0; at < length; ++at) {
    // A fresh copy for each place, since the steps below overwrite the buffer.
    std::copy(call.begin(), call.end(), buffer.begin());
    for (char c : callAlphabet) {
      if (c == call[at]) continue;
      buffer[at] = c;
      tryText(length);
    }
    // Removed: the call without the character at `at`.
    std::copy(call.begin(), call.begin() + at, buffer.begin());
    std::copy(call.begin() + at + 1, call.end(), buffer.begin() + at);
    if (length > 1) tryText(length - 1);
    // Swapping two equal neighbours would only give the call itself.
    if (at + 1 < length && call[at] != call[at + 1]) {
      std::copy(call.begin(), call.end(), buffer.begin());
      std::swap(buffer[at], buffer[at + 1]);
      tryText(length);
    }
  }
  // One character more would be longer than any call the builder stores.
  if (length >= stationCallLength) return;
  // Runs up to length itself, so that a character is also tried after the last one.
  for (std::size_t at = 0; at <= length; ++at) {
    std::copy(call.begin(), call.begin() + at, buffer.begin());
    std::copy(call.begin() + at, call.end(), buffer.begin() + at + 1);
    for (char c : callAlphabet) {
      buffer[at] = c;
      tryText(length + 1);
    }
  }
}

std::vector<std::string> StationMemory::similarCalls(std::string_view typed,
                                                     std::size_t most) const {
  const std::string call = upperCased(typed);
  std::vector<std::uint32_t> found;
  if (call.empty() || call.size() > stationCallLength) return {};
  addNeighbours(call, found);
  // A portable call is searched by its base as well: IK2XYA/P gives IK2XYA, from which IK2XYZ is
  // one edit away.
  const std::string base = baseCall(call);
  if (base != call) {
    std::uint32_t number = numberOf(base);
    if (number != CallTable::none) found.push_back(number);
    addNeighbours(base, found);
  }
  // Several edits can reach one station: removing either A of AA3 gives A3. Sorting by number
  // brings such repeats together for unique and puts the best rank first.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<std::string> calls;
  for (std::uint32_t number : found) {
    if (calls.size() == most) break;
    // The base's edits can lead back to the typed call, as adding a slash to IK2XYZ does when
    // IK2XYZ/ was typed.
    if (stations_[number].callText() != call) calls.emplace_back(stations_[number].callText());
  }
  return calls;
}

std::vector<std::string> StationMemory::callsHolding(std::string_view typed,
                                                     std::size_t most) const {
  const std::string text = upperCased(typed);
  // Fewer than three characters hold no trigram to look up, and the starts are empty until index()
  // has run.
  if (text.size() < 3 || trigramStarts_.empty()) return {};
  // The rarest three characters of the text give the fewest stations to try.
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  bool chosen = false;
  for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
    std::int32_t key = trigramAt(text, at);
    // A character outside the call alphabet ends the search with no result.
    if (key < 0) return {};
    // A trigram's entries run from its own start up to the start of the next key.
    std::uint32_t begin = trigramStarts_[key];
    std::uint32_t end = trigramStarts_[key + 1];
    if (!chosen || end - begin < last - first) {
      first = begin;
      last = end;
      chosen = true;
    }
  }
  std::vector<std::string> calls;
  for (std::uint32_t at = first; at < last && calls.size() < most; ++at) {
    std::string_view call = stations_[trigramStations_[at]].callText();
    // Sharing three characters is not enough: for the text 2XYZ, the list of 2XY can also hold
    // IK2XYA.
    if (call.find(text) != std::string_view::npos) calls.emplace_back(call);
  }
  return calls;
}

std::size_t StationMemory::bytes() const {
  return stations_.capacity() * sizeof(Station) + table_.bytes() +
         (trigramStarts_.capacity() + trigramStations_.capacity()) * sizeof(std::uint32_t);
}

// Sorts small keys instead of whole stations, then copies each station once into its new place.
// This changes the station numbers, so index() must call it before it builds anything that stores
// them.
void StationMemory::rank() {
  std::vector<RankKey> keys;
  keys.reserve(stations_.size());
  for (std::uint32_t number = 0; number < stations_.size(); ++number) {
    keys.push_back(rankKey(stations_[number], number));
  }
  std::sort(keys.begin(), keys.end());
  std::vector<Station> ranked;
  ranked.reserve(stations_.size());
  for (const RankKey& key : keys) ranked.push_back(stations_[key.number]);
  stations_ = std::move(ranked);
}

void StationMemory::index() {
  rank();
  const auto count = static_cast<std::uint32_t>(stations_.size());
  table_.rebuild(count, [this](std::uint32_t n) { return stations_[n].callText(); });
  // Counted first, then placed: each station once a trigram, in rank order.
  trigramStarts_.assign(trigramCount + 1, 0);
  auto eachTrigram = [this](std::uint32_t number, auto&& use) {
    std::string_view call = stations_[number].callText();
    std::int32_t previous = -1;
    for (std::size_t at = 0; at + 3 <= call.size(); ++at) {
      std::int32_t key = trigramAt(call, at);
      if (key >= 0 && key != previous) use(static_cast<std::uint32_t>(key));
      previous = key;
    }
  };
  for (std::uint32_t n = 0; n < count; ++n) {
    eachTrigram(n, [this](std::uint32_t key) { ++trigramStarts_[key + 1]; });
  }
  // Turns counts into starts: counts of 2, 0 and 3 give starts 0, 2, 2 and 5. The counts were
  // stored one place up so that the sum can run in place.
  for (std::uint32_t key = 0; key < trigramCount; ++key) {
    trigramStarts_[key + 1] += trigramStarts_[key];
  }
  trigramStations_.assign(trigramStarts_.back(), 0);
  // A moving copy: fillAt advances as entries are placed, while trigramStarts_ keeps the bounds
  // that callsHolding() reads.
  std::vector<std::uint32_t> fillAt(trigramStarts_.begin(), trigramStarts_.end() - 1);
  for (std::uint32_t n = 0; n < count; ++n) {
    eachTrigram(n, [&](std::uint32_t key) {
      // The same three characters twice in one call (AAAAA) are one entry.
      if (fillAt[key] > trigramStarts_[key] && trigramStations_[fillAt[key] - 1] == n) return;
      trigramStations_[fillAt[key]++] = n;
    });
  }
}

StationMemory::Station& StationMemoryBuilder::stationFor(std::string_view call) {
  auto callAt = [this](std::uint32_t n) { return memory_.stations_[n].callText(); };
  std::uint32_t number = memory_.table_.find(call, callAt);
  if (number != CallTable::none) return memory_.stations_[number];
  // The reference returned holds only until the next station is added, as the vector may move its
  // elements when it grows.
  StationMemory::Station& station = memory_.stations_.emplace_back();
  copyInto(station.call, station.callLength, call);
  // This number is the place in order of arrival and serves only while building; index() rebuilds
  // the table after ranking.
  memory_.table_.add(call, static_cast<std::uint32_t>(memory_.stations_.size() - 1), callAt);
  return station;
}

void StationMemoryBuilder::reserve(std::size_t calls) {
  memory_.stations_.reserve(calls);
  memory_.table_.reserve(calls);
}

void StationMemoryBuilder::addArchived(std::string_view call, std::string_view locator) {
  if (call.empty() || call.size() > stationCallLength) return;
  StationMemory::Station& station = stationFor(call);
  // Once a contact has counted for the station, an archived locator no longer replaces what it
  // has.
  if (station.contests == 0 && !locator.empty()) {
    copyInto(station.locator, station.locatorLength, locator);
  }
}

void StationMemoryBuilder::addContact(std::string_view call, std::string_view locator,
                                      std::int32_t contest, const ContestDate& date) {
  if (call.empty() || call.size() > stationCallLength) return;
  StationMemory::Station& station = stationFor(call);
  // Only the last contest is remembered, so contacts must arrive grouped by contest: 2006, 2006,
  // 2008 counts two, while 2006, 2008, 2006 would count three.
  if (station.lastContest != contest) {
    station.lastContest = contest;
    ++station.contests;
  }
  // At an equal date the later addition wins, so within one log the last contact with a locator
  // decides. An empty locator leaves the older one in place.
  if (date.ordinal() >= station.lastOrdinal) {
    station.lastOrdinal = date.ordinal();
    station.yearShown = date.yearShown;
    if (!locator.empty()) copyInto(station.locator, station.locatorLength, locator);
  }
}

StationMemory StationMemoryBuilder::finish() {
  memory_.index();
  // The memory is moved out, so the builder is spent after this call.
  return std::move(memory_);
}
