#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/call_table.hpp"
#include "memory/contest_date.hpp"
#include "memory/station_call.hpp"

// What the memory knows of one call from earlier contests.
struct StationFacts {
  std::string call;
  std::string locator;  // the most recent one; six characters, four or none
  int contests = 0;     // 0: known from the call-history file alone
  ContestDate lastDate;
};

// The calls of earlier contests and of the call-history file, each with its
// most recent locator, how many contests it was in and the date of the
// last, ranked the most often worked first, then the most recent, then in
// alphabetical order.
class StationMemory {
 public:
  std::optional<StationFacts> find(std::string_view call) const;
  // Up to `most` known calls one character away from the call (one letter
  // or digit changed, added or removed, or two neighbours swapped), and for
  // a portable call from its base call too (the base call itself counts),
  // in rank order.
  std::vector<std::string> similarCalls(std::string_view call, std::size_t most = 3) const;
  // Up to `most` known calls holding the typed text (three characters or
  // more, upper-cased), in rank order.
  std::vector<std::string> callsHolding(std::string_view typed, std::size_t most = 6) const;

  std::size_t stationCount() const { return stations_.size(); }
  std::size_t bytes() const;

 private:
  friend class StationMemoryBuilder;

  struct Station {
    std::array<char, 10> call{};
    std::array<char, 6> locator{};
    std::uint8_t callLength = 0;
    std::uint8_t locatorLength = 0;
    bool yearShown = true;
    std::uint16_t contests = 0;
    std::int32_t lastOrdinal = 0;
    std::int32_t lastContest = -1;

    std::string_view callText() const { return {call.data(), callLength}; }
  };

  std::uint32_t numberOf(std::string_view call) const;
  void addNeighbours(std::string_view call, std::vector<std::uint32_t>& found) const;
  void rank();
  void index();

  std::vector<Station> stations_;
  CallTable table_;
  // For each three characters, the numbers of the stations whose call holds
  // them, in rank order.
  std::vector<std::uint32_t> trigramStarts_;
  std::vector<std::uint32_t> trigramStations_;
};

// Takes the call-history file's calls first, then each earlier contest's
// contacts, every contact of one contest after another: a contest counts
// once a call however often and on however many bands it was worked.
class StationMemoryBuilder {
 public:
  // Room for that many calls before the first growth.
  void reserve(std::size_t calls);
  void addArchived(std::string_view call, std::string_view locator);
  // `contest` tells the contests apart; `date` orders them: the locator of
  // the latest date is kept, of the later contact at the same date.
  void addContact(std::string_view call, std::string_view locator, std::int32_t contest,
                  const ContestDate& date);
  StationMemory finish();

 private:
  StationMemory::Station& stationFor(std::string_view call);

  StationMemory memory_;
};
