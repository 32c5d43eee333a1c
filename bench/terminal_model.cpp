/*
 * Turns the byte stream of a terminal program into a grid of characters and a cursor. feed is a
 * state machine that takes one byte at a time and keeps its state between calls, so an escape
 * sequence or UTF-8 character may be split over two reads. Plain characters go to put, control
 * bytes to control, and sequences through escape to csi, which acts on the parameters gathered so
 * far. Inside, rows and columns count from 0 and the scroll region includes both its ends; the
 * public accessors count from 1.
 */
#include "terminal_model.hpp"

#include <algorithm>
#include <cstdlib>

TerminalModel::TerminalModel(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns), U' '),
      scrollBottom_(rows - 1) {}

std::string TerminalModel::row(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) {
    char32_t c = at(row, column);
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three-byte form: U+2500 becomes E2 94 80.
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::string TerminalModel::text() const {
  std::string all;
  for (int r = 1; r <= rows_; ++r) all += row(r) + "\n";
  return all;
}

// Rows are searched one by one, so a text that runs over the end of a row is not found.
bool TerminalModel::contains(std::string_view text) const {
  for (int r = 1; r <= rows_; ++r) {
    if (row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

void TerminalModel::feed(std::string_view bytes) {
  for (unsigned char byte : bytes) {
    switch (state_) {
      case State::ground:
        // Each continuation byte adds six bits, and the last one prints: E2 94 80 starts with
        // value 2 and two bytes left, grows to 0x94, then to 0x2500.
        if (utf8Left_ > 0 && (byte & 0xC0) == 0x80) {
          utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
          if (--utf8Left_ == 0) put(utf8Value_);
        } else if (byte >= 0xF0) {
          utf8Value_ = byte & 0x07, utf8Left_ = 3;
        } else if (byte >= 0xE0) {
          utf8Value_ = byte & 0x0F, utf8Left_ = 2;
        } else if (byte >= 0xC0) {
          utf8Value_ = byte & 0x1F, utf8Left_ = 1;
        } else if (byte == 0x1B) {
          // An unfinished UTF-8 character is abandoned here, so later bytes are not taken for its
          // rest.
          utf8Left_ = 0;
          state_ = State::escape;
        } else if (byte < 0x20 || byte == 0x7F) {
          utf8Left_ = 0;
          control(byte);
        } else {
          utf8Left_ = 0;
          put(byte);
        }
        break;
      case State::escape:
        escape(byte);
        break;
      case State::escapeIntermediate:
        state_ = State::ground;  // the character set named after ESC ( and the like
        break;
      case State::csi:
        // A byte from 0x40 to 0x7E ends the sequence; digits, semicolons and '?' lie below that
        // range and are collected. ESC [ 12;40H thus calls csi('H') with "12;40".
        if (byte >= 0x40 && byte <= 0x7E) {
          csi(byte);
          state_ = State::ground;
        } else {
          parameters_ += static_cast<char>(byte);
        }
        break;
      case State::osc:
        // The text of an OSC sequence, such as a window title, is dropped up to BEL or ESC \, so
        // it never reaches the cells.
        if (byte == 0x07) state_ = State::ground;
        if (byte == 0x1B) state_ = State::oscEscape;
        break;
      case State::oscEscape:
        state_ = byte == '\\' ? State::ground : State::osc;
        break;
    }
  }
}

void TerminalModel::put(char32_t character) {
  // Wrapping waits for the next character: the 80th character of an 80-column row leaves the
  // cursor on the last column, and the 81st moves it to the next row first. Wrapping at once would
  // scroll the screen whenever the bottom right cell is drawn.
  if (wrapPending_) {
    wrapPending_ = false;
    cursorColumn_ = 0;
    if (cursorRow_ == scrollBottom_) {
      scrollUp(scrollTop_, scrollBottom_, 1);
    } else if (cursorRow_ < rows_ - 1) {
      ++cursorRow_;
    }
  }
  cells_[static_cast<std::size_t>(cursorRow_ * columns_ + cursorColumn_)] = character;
  lastPrinted_ = character;
  if (cursorColumn_ == columns_ - 1) {
    wrapPending_ = true;
  } else {
    ++cursorColumn_;
  }
}

void TerminalModel::control(unsigned char byte) {
  switch (byte) {
    case '\r':
      cursorColumn_ = 0;
      wrapPending_ = false;
      break;
    case '\n':
    case 0x0B:
    case 0x0C:
      // A line feed keeps the column; only a carriage return goes back to the first one.
      wrapPending_ = false;
      if (cursorRow_ == scrollBottom_) {
        scrollUp(scrollTop_, scrollBottom_, 1);
      } else if (cursorRow_ < rows_ - 1) {
        ++cursorRow_;
      }
      break;
    case '\b':
      wrapPending_ = false;
      if (cursorColumn_ > 0) --cursorColumn_;
      break;
    case '\t':
      wrapPending_ = false;
      // Moves to the next multiple of 8, held to the last column: from 10 to 16, and from 77 to 79
      // on 80 columns.
      cursorColumn_ = std::min(columns_ - 1, (cursorColumn_ / 8 + 1) * 8);
      break;
    default:
      break;  // bell, shift in and out
  }
}

void TerminalModel::escape(unsigned char byte) {
  // Ground is the default, so one-byte sequences end here; the cases that expect more bytes set
  // their own state.
  state_ = State::ground;
  switch (byte) {
    case '[':
      parameters_.clear();
      state_ = State::csi;
      break;
    case ']':
      state_ = State::osc;
      break;
    case '(':
    case ')':
    case '*':
    case '+':
    case '#':
      state_ = State::escapeIntermediate;
      break;
    case '7':
      savedRow_ = cursorRow_, savedColumn_ = cursorColumn_;
      break;
    case '8':
      cursorRow_ = savedRow_, cursorColumn_ = savedColumn_, wrapPending_ = false;
      break;
    case 'M':
      // The reverse of a line feed: on the top row of the region the text moves down and the
      // cursor stays.
      if (cursorRow_ == scrollTop_) {
        scrollDown(scrollTop_, scrollBottom_, 1);
      } else if (cursorRow_ > 0) {
        --cursorRow_;
      }
      break;
    case 'D':
      control('\n');
      break;
    case 'E':
      control('\r');
      control('\n');
      break;
    case 'c':
      std::fill(cells_.begin(), cells_.end(), U' ');
      cursorRow_ = cursorColumn_ = 0;
      scrollTop_ = 0, scrollBottom_ = rows_ - 1;
      break;
    default:
      break;  // keypad modes and the like
  }
}

// Positions count from 0. A missing, empty or zero parameter gives the fallback: in ";7", position
// 0 falls back and position 1 is 7.
int TerminalModel::parameter(std::size_t position, int fallback) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < position; ++i) {
    start = parameters_.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  if (start >= parameters_.size() || parameters_[start] == ';') return fallback;
  int value = std::atoi(parameters_.c_str() + start);
  return value == 0 ? fallback : value;
}

void TerminalModel::clampCursor() {
  cursorRow_ = std::clamp(cursorRow_, 0, rows_ - 1);
  cursorColumn_ = std::clamp(cursorColumn_, 0, columns_ - 1);
  wrapPending_ = false;
}

// Both ends are included and clipped to the row. The row itself is not checked, so callers must
// pass one on the screen.
void TerminalModel::eraseCells(int row, int from, int to) {
  for (int column = std::max(from, 0); column <= std::min(to, columns_ - 1); ++column) {
    cells_[static_cast<std::size_t>(row * columns_ + column)] = U' ';
  }
}

void TerminalModel::scrollUp(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    // Runs downwards so that each row is copied before it is overwritten; scrollDown runs upwards
    // for the same reason.
    for (int r = top; r < bottom; ++r) {
      std::copy_n(cells_.begin() + (r + 1) * columns_, columns_, cells_.begin() + r * columns_);
    }
    eraseCells(bottom, 0, columns_ - 1);
  }
}

void TerminalModel::scrollDown(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    for (int r = bottom; r > top; --r) {
      std::copy_n(cells_.begin() + (r - 1) * columns_, columns_, cells_.begin() + r * columns_);
    }
    eraseCells(top, 0, columns_ - 1);
  }
}

void TerminalModel::csi(unsigned char final) {
  bool privateMode = !parameters_.empty() && (parameters_[0] == '?' || parameters_[0] == '>');
  // Must come before the switch, since private sequences share final letters with ordinary ones.
  if (privateMode) return;  // modes on and off
  // Cases that move the cursor break out to clampCursor, which also cancels a pending wrap; those
  // that only change cells return and leave both alone.
  int n = parameter(0, 1);
  switch (final) {
    case 'H':
    case 'f':
      // Parameters count from 1: "12;40" gives row 11 and column 39, and none at all gives the top
      // left corner.
      cursorRow_ = parameter(0, 1) - 1, cursorColumn_ = parameter(1, 1) - 1;
      break;
    case 'A':
      cursorRow_ -= n;
      break;
    case 'B':
    case 'e':
      cursorRow_ += n;
      break;
    case 'C':
    case 'a':
      cursorColumn_ += n;
      break;
    case 'D':
      cursorColumn_ -= n;
      break;
    case 'G':
    case '`':
      cursorColumn_ = n - 1;
      break;
    case 'd':
      cursorRow_ = n - 1;
      break;
    case 'K': {
      int mode = parameter(0, 0);
      if (mode == 0) eraseCells(cursorRow_, cursorColumn_, columns_ - 1);
      if (mode == 1) eraseCells(cursorRow_, 0, cursorColumn_);
      if (mode == 2) eraseCells(cursorRow_, 0, columns_ - 1);
      return;
    }
    case 'J': {
      int mode = parameter(0, 0);
      if (mode == 0) {
        eraseCells(cursorRow_, cursorColumn_, columns_ - 1);
        for (int r = cursorRow_ + 1; r < rows_; ++r) eraseCells(r, 0, columns_ - 1);
      } else if (mode == 1) {
        for (int r = 0; r < cursorRow_; ++r) eraseCells(r, 0, columns_ - 1);
        eraseCells(cursorRow_, 0, cursorColumn_);
      } else {
        for (int r = 0; r < rows_; ++r) eraseCells(r, 0, columns_ - 1);
      }
      return;
    }
    case 'X':
      eraseCells(cursorRow_, cursorColumn_, cursorColumn_ + n - 1);
      return;
    case '@': {
      auto begin = cells_.begin() + cursorRow_ * columns_;
      // The ranges overlap to the right, so the copy runs backward. With 80 columns, the cursor at
      // 10 and n = 3, cells 10 to 76 move to 13 to 79, and 10 to 12 are blanked. The max leaves
      // nothing to copy when n reaches past the row.
      std::copy_backward(begin + cursorColumn_, begin + std::max(cursorColumn_, columns_ - n),
                         begin + columns_);
      eraseCells(cursorRow_, cursorColumn_, cursorColumn_ + n - 1);
      return;
    }
    case 'P': {
      auto begin = cells_.begin() + cursorRow_ * columns_;
      // With 80 columns, the cursor at 10 and n = 3, cells 13 to 79 move to 10 to 76, and 77 to 79
      // are blanked.
      std::copy(begin + std::min(columns_, cursorColumn_ + n), begin + columns_,
                begin + cursorColumn_);
      eraseCells(cursorRow_, columns_ - n, columns_ - 1);
      return;
    }
    case 'L':
      // Inserting a line scrolls only the part from the cursor's row to the bottom of the region,
      // and does nothing when the cursor is outside it.
      if (cursorRow_ >= scrollTop_ && cursorRow_ <= scrollBottom_)
        scrollDown(cursorRow_, scrollBottom_, n);
      return;
    case 'M':
      if (cursorRow_ >= scrollTop_ && cursorRow_ <= scrollBottom_)
        scrollUp(cursorRow_, scrollBottom_, n);
      return;
    case 'S':
      scrollUp(scrollTop_, scrollBottom_, n);
      return;
    case 'T':
      scrollDown(scrollTop_, scrollBottom_, n);
      return;
    case 'b':
      // Goes through put so that repeated characters wrap and scroll like typed ones.
      for (int i = 0; i < n; ++i) put(lastPrinted_);
      return;
    case 'r':
      scrollTop_ = parameter(0, 1) - 1;
      // Without parameters the region becomes the whole screen again.
      scrollBottom_ = parameter(1, rows_) - 1;
      cursorRow_ = cursorColumn_ = 0;
      break;
    default:
      return;  // colours and everything else that moves nothing
  }
  clampCursor();
}
