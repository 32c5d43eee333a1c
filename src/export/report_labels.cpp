/*
 * Estimates the box a text will fill from its number of characters and keeps such boxes apart on a
 * square map. spotsAround and spotCentredOn offer the candidate spots, LabelPlacement takes the
 * first free one and records its box, and labelText writes the chosen spot as SVG. Nothing moves
 * once placed, so marks must be blocked before the labels, and earlier labels have the first
 * choice.
 */
#include "export/report_labels.hpp"

#include <algorithm>
#include <cmath>

#include "export/report_text.hpp"

namespace {

// The report's font (DejaVu Sans) at its widest for calls and digits, and
// its ascent and descent, so that the box holds the text as drawn.
constexpr double advancePerEm = 0.72;
constexpr double ascentPerEm = 0.78;
constexpr double descentPerEm = 0.26;
constexpr double cellSize = 40;

LabelSpot spotAt(double x, double baseline, const char* anchor, double fontSize,
                 std::size_t characters) {
  // Five characters at size 8 take 0.72 * 8 * 5 = 28.8 units, so with the anchor "end" the box
  // starts 28.8 left of x. The anchor is told by its first letter.
  double width = advancePerEm * fontSize * static_cast<double>(characters);
  double left = x;
  if (anchor[0] == 'm') left = x - width / 2;
  if (anchor[0] == 'e') left = x - width;
  return {
      x,
      baseline,
      anchor,
      {left, baseline - ascentPerEm * fontSize, width, (ascentPerEm + descentPerEm) * fontSize}};
}

}  // namespace

bool MapBox::overlaps(const MapBox& other) const {
  // The comparisons are strict, so boxes that only touch do not overlap.
  return left < other.left + other.width && other.left < left + width &&
         top < other.top + other.height && other.top < top + height;
}

std::vector<LabelSpot> spotsAround(double x, double y, double radius, double fontSize,
                                   std::size_t characters) {
  double gap = radius + 1.5;
  double middle = y + (ascentPerEm - descentPerEm) * fontSize / 2;  // text centred on the dot
  // The bottom of the box, descent included, lies exactly gap above y; the next line does the same
  // for the top of the box below y.
  double above = y - gap - descentPerEm * fontSize;
  double below = y + gap + ascentPerEm * fontSize;
  // ringCircles picks the corner spots by index, 4 to 7, so this order must stay.
  return {
      spotAt(x + gap, middle, "start", fontSize, characters),
      spotAt(x - gap, middle, "end", fontSize, characters),
      spotAt(x, above, "middle", fontSize, characters),
      spotAt(x, below, "middle", fontSize, characters),
      spotAt(x + gap * 0.7, above + gap * 0.3, "start", fontSize, characters),
      spotAt(x - gap * 0.7, above + gap * 0.3, "end", fontSize, characters),
      spotAt(x + gap * 0.7, below - gap * 0.3, "start", fontSize, characters),
      spotAt(x - gap * 0.7, below - gap * 0.3, "end", fontSize, characters),
  };
}

LabelSpot spotCentredOn(double x, double baseline, double fontSize, std::size_t characters) {
  return spotAt(x, baseline, "middle", fontSize, characters);
}

LabelPlacement::LabelPlacement(double mapSize)
    : mapSize_(mapSize),
      cells_(static_cast<int>(std::ceil(mapSize / cellSize))),
      boxesInCell_(static_cast<std::size_t>(cells_ * cells_)) {}

template <typename Visit>
void LabelPlacement::forCells(const MapBox& box, Visit visit) const {
  auto cellOf = [&](double at) {
    // The clamp puts whatever lies beyond the map in the edge cells, so the index below stays
    // within boxesInCell_.
    return std::clamp(static_cast<int>(std::floor(at / cellSize)), 0, cells_ - 1);
  };
  for (int row = cellOf(box.top); row <= cellOf(box.top + box.height); ++row) {
    for (int column = cellOf(box.left); column <= cellOf(box.left + box.width); ++column) {
      visit(static_cast<std::size_t>(row * cells_ + column));
    }
  }
}

void LabelPlacement::block(const MapBox& box) {
  // The index is taken before the push, so it is the one the new box is about to get.
  forCells(box, [&](std::size_t cell) { boxesInCell_[cell].push_back(boxes_.size()); });
  boxes_.push_back(box);
}

bool LabelPlacement::free(const MapBox& box) const {
  if (box.left < 0 || box.top < 0 || box.left + box.width > mapSize_ ||
      box.top + box.height > mapSize_) {
    return false;
  }
  bool clear = true;
  forCells(box, [&](std::size_t cell) {
    // Two boxes that overlap inside the map share a cell, so the boxes of the touched cells are
    // enough. One listed in several cells is merely compared again.
    for (std::size_t placed : boxesInCell_[cell]) clear = clear && !box.overlaps(boxes_[placed]);
  });
  return clear;
}

std::optional<LabelSpot> LabelPlacement::place(const std::vector<LabelSpot>& spots) {
  for (const LabelSpot& spot : spots) {
    if (!free(spot.box)) continue;
    block(spot.box);
    return spot;
  }
  return std::nullopt;
}

// The attributes and the text go in as they are, so a call from the log passes through markup
// before it gets here.
std::string labelText(const LabelSpot& spot, const std::string& className, double fontSize,
                      const std::string& attributes, const std::string& text) {
  const MapBox& box = spot.box;
  return "<text class=\"" + className + "\" data-box=\"" + svgNumber(box.left) + " " +
         svgNumber(box.top) + " " + svgNumber(box.width) + " " + svgNumber(box.height) + "\" x=\"" +
         svgNumber(spot.x) + "\" y=\"" + svgNumber(spot.baseline) + "\" font-size=\"" +
         svgNumber(fontSize) + "\" text-anchor=\"" + spot.anchor + "\" " + attributes + ">" + text +
         "</text>\n";
}
