/*
 * Hashes calls and places their numbers in the first free slot, wrapping at the end. Sizes are
 * powers of two, so the mask replaces a division; 100 calls get 256 slots, and probing needs a
 * free slot to end.
 */
#include "memory/call_table.hpp"

std::size_t CallTable::hashOf(std::string_view call) {
  std::size_t hash = 14695981039346656037ull;
  for (char c : call) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash ^ (hash >> 29);
}

std::size_t CallTable::sizeFor(std::size_t count) {
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  return size;
}

void CallTable::emptyFor(std::size_t count) {
  slots_.assign(sizeFor(count), none);
  mask_ = slots_.size() - 1;
}

void CallTable::place(std::string_view call, std::uint32_t number) {
  std::size_t at = hashOf(call) & mask_;
  while (slots_[at] != none) at = (at + 1) & mask_;
  slots_[at] = number;
}
