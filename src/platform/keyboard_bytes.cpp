#include "platform/keyboard_bytes.hpp"

#include <utility>

namespace {

// How many bytes a sequence that begins with the byte has; 1 for ASCII and
// for every byte that cannot begin one (continuation bytes, overlong leads
// C0 and C1, F5-FF).
std::size_t sequenceLength(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 1;
}

char32_t decoded(const std::u32string& bytes) {
  char32_t value = bytes[0] & (0x7F >> bytes.size());
  for (std::size_t i = 1; i < bytes.size(); ++i) value = (value << 6) | (bytes[i] & 0x3F);
  return value;
}

}  // namespace

bool KeyboardBytes::continues(unsigned char byte) const {
  // The second byte also rules out overlong forms, surrogates and codes
  // past U+10FFFF.
  if (pending_.size() == 1) {
    switch (pending_[0]) {
      case 0xE0:
        return byte >= 0xA0 && byte <= 0xBF;
      case 0xED:
        return byte >= 0x80 && byte <= 0x9F;
      case 0xF0:
        return byte >= 0x90 && byte <= 0xBF;
      case 0xF4:
        return byte >= 0x80 && byte <= 0x8F;
      default:
        break;
    }
  }
  return byte >= 0x80 && byte <= 0xBF;
}

std::u32string KeyboardBytes::take(unsigned char byte) {
  if (sequenceOpen()) {
    if (!continues(byte)) {
      std::u32string cut = flush();
      return cut + take(byte);
    }
    pending_ += byte;
    if (pending_.size() < length_) return {};
    std::u32string character(1, decoded(pending_));
    pending_.clear();
    return character;
  }
  length_ = sequenceLength(byte);
  if (length_ == 1) return std::u32string(1, byte);
  pending_ = std::u32string(1, byte);
  return {};
}

std::u32string KeyboardBytes::flush() { return std::exchange(pending_, {}); }
