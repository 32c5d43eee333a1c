#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// An open-addressing table from a call to its number in the caller's list,
// with no allocation per call: the lookup at a typed call costs a hash and
// a probe or two, however many calls are known.
class CallTable {
 public:
  static constexpr std::uint32_t none = UINT32_MAX;

  // `callAt(n)` gives the call of number n; the table keeps only numbers.
  template <typename CallAt>
  std::uint32_t find(std::string_view call, const CallAt& callAt) const {
    if (slots_.empty()) return none;
    for (std::size_t at = hashOf(call) & mask_;; at = (at + 1) & mask_) {
      std::uint32_t number = slots_[at];
      if (number == none || callAt(number) == call) return number;
    }
  }

  // Adds a call known not to be there yet, growing the table to stay at
  // most half full.
  template <typename CallAt>
  void add(std::string_view call, std::uint32_t number, const CallAt& callAt) {
    if ((count_ + 1) * 2 > slots_.size()) grow(callAt);
    place(call, number);
    ++count_;
  }

  // Room for `count` calls before the table first grows; while it is empty.
  void reserve(std::size_t count) {
    if (count_ == 0) emptyFor(count);
  }

  template <typename CallAt>
  void rebuild(std::uint32_t count, const CallAt& callAt) {
    count_ = 0;
    emptyFor(count);
    for (std::uint32_t number = 0; number < count; ++number) add(callAt(number), number, callAt);
  }

  std::size_t bytes() const { return slots_.capacity() * sizeof(std::uint32_t); }

 private:
  static std::size_t hashOf(std::string_view call);
  static std::size_t sizeFor(std::size_t count);
  // Empty slots enough for `count` calls; the count is the caller's to keep.
  void emptyFor(std::size_t count);
  void place(std::string_view call, std::uint32_t number);

  template <typename CallAt>
  void grow(const CallAt& callAt) {
    std::vector<std::uint32_t> old = std::move(slots_);
    emptyFor(count_ + 1);
    for (std::uint32_t number : old) {
      if (number != none) place(callAt(number), number);
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};
