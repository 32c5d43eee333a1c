/*
 * Scrolls the grid in place; the overlapping std::copy works because its destination starts before
 * its source.
 */
#include "platform/console.hpp"

#include <algorithm>

void Console::scrollUp(std::uint8_t blankBackground) {
  std::copy(cells_.begin() + screenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - screenColumns, cells_.end(), Cell{' ', foreground, blankBackground});
}
