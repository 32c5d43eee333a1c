/*
 * Measures how fast locators turn into positions and how fast the QRB between two positions is
 * computed, using Google Benchmark. Both benchmarks prepare their inputs before the timed loop,
 * and one iteration is a pass over a million items, so the time shown is for the whole million.
 * DoNotOptimize keeps the compiler from dropping results that nothing reads.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "locator/locator.hpp"

namespace {

constexpr std::size_t pairCount = 1'000'000;

// The fixed seed repeats the same locators on every run, so timings stay comparable. Letters are
// drawn from 0 to 23, which gives A to X.
std::vector<std::string> randomLocators(std::size_t count) {
  std::mt19937 generator(20240601);
  std::uniform_int_distribution<int> letter(0, 23), digit(0, 9);
  std::vector<std::string> locators(count, std::string(6, ' '));
  for (std::string& locator : locators) {
    locator[0] = static_cast<char>('A' + letter(generator));
    locator[1] = static_cast<char>('A' + letter(generator));
    locator[2] = static_cast<char>('0' + digit(generator));
    locator[3] = static_cast<char>('0' + digit(generator));
    locator[4] = static_cast<char>('A' + letter(generator));
    locator[5] = static_cast<char>('A' + letter(generator));
  }
  return locators;
}

void locatorToPositionBench(benchmark::State& state) {
  const std::vector<std::string> locators = randomLocators(pairCount);
  const float degToRad = degToRadValue();
  for (auto _ : state) {
    for (const std::string& locator : locators) {
      benchmark::DoNotOptimize(locatorToPosition(locator, degToRad));
    }
  }
  // Counts conversions, not passes, so the rate is locators per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * locators.size()));
}
BENCHMARK(locatorToPositionBench)->Unit(benchmark::kMillisecond);

// The QRB of a million locator pairs, positions prepared beforehand as the
// callers keep them.
void computeQrbBench(benchmark::State& state) {
  // Pair i joins positions i and i + 1, so the last pair, 999,999, reads index 1,000,000.
  const std::vector<std::string> locators = randomLocators(pairCount + 1);
  const float degToRad = degToRadValue();
  std::vector<Position> positions;
  positions.reserve(locators.size());
  for (const std::string& locator : locators)
    positions.push_back(locatorToPosition(locator, degToRad));
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairCount; ++i) {
      const Position& own = positions[i];
      const Position& other = positions[i + 1];
      benchmark::DoNotOptimize(
          computeQrb(own.longitude, own.latitude, other.longitude, other.latitude));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairCount));
}
BENCHMARK(computeQrbBench)->Unit(benchmark::kMillisecond);

}  // namespace
