#pragma once

#include <string>

// Turns the bytes a terminal sends into characters. A valid UTF-8 sequence
// is its character; any other byte of 0x80-0xFF (the lone 0xE0 of a Latin-1
// terminal's "à", Alt sent as an 8-bit byte, a stray continuation byte) is
// the Latin-1 character of the same code, so that no byte can block the
// keyboard or vanish.
class KeyboardBytes {
 public:
  // The characters the byte completes; none while a UTF-8 sequence is open.
  std::u32string take(unsigned char byte);
  // The bytes of the open sequence as Latin-1: the byte it needed next did
  // not come in time.
  std::u32string flush();
  bool sequenceOpen() const { return !pending_.empty(); }

 private:
  bool continues(unsigned char byte) const;

  std::u32string pending_;  // the bytes of the open sequence
  std::size_t length_ = 0;  // how many bytes the open sequence has in all
};
