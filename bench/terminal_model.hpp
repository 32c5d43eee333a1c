#pragma once

#include <string>
#include <string_view>
#include <vector>

// Just enough of an xterm to follow what a curses program draws: the text of
// every cell and the cursor. Colours and modes are read and dropped.
class TerminalModel {
 public:
  TerminalModel(int rows, int columns);

  void feed(std::string_view bytes);

  // Rows and columns are 1-based; the row as UTF-8 text.
  std::string row(int row) const;
  char32_t at(int row, int column) const { return cells_[index(row, column)]; }
  int cursorRow() const { return cursorRow_ + 1; }
  int cursorColumn() const { return cursorColumn_ + 1; }
  bool contains(std::string_view text) const;
  std::string text() const;  // every row, one a line

 private:
  int index(int row, int column) const { return (row - 1) * columns_ + (column - 1); }
  void put(char32_t character);
  void control(unsigned char byte);
  void escape(unsigned char byte);
  void csi(unsigned char final);
  int parameter(std::size_t position, int fallback) const;
  void clampCursor();
  void eraseCells(int row, int from, int to);
  void scrollUp(int top, int bottom, int count);
  void scrollDown(int top, int bottom, int count);

  enum class State { ground, escape, escapeIntermediate, csi, osc, oscEscape };

  int rows_;
  int columns_;
  std::vector<char32_t> cells_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  bool wrapPending_ = false;
  int scrollTop_ = 0;
  int scrollBottom_;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  char32_t lastPrinted_ = U' ';
  State state_ = State::ground;
  std::string parameters_;
  char32_t utf8Value_ = 0;
  int utf8Left_ = 0;
};
