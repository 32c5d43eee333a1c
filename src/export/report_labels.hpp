#pragma once

#include <optional>
#include <string>
#include <vector>

// A rectangle of the map, in map units from its top left corner.
struct MapBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool overlaps(const MapBox& other) const;
};

// A text to write at a point: its anchor and its baseline, as SVG takes them.
struct LabelSpot {
  double x = 0, baseline = 0;
  const char* anchor = "start";  // "start", "middle" or "end"
  MapBox box;
};

// Where the text fits, of a few places around a mark of the given radius at
// (x, y): right, left, above, below and the four corners, in that order.
std::vector<LabelSpot> spotsAround(double x, double y, double radius, double fontSize,
                                   std::size_t characters);
// The one place of a text centred on a point.
LabelSpot spotCentredOn(double x, double baseline, double fontSize, std::size_t characters);

// The map's labels, placed one by one: a label takes the first of its spots
// that lies inside the map and clear of every dot, mark and label placed
// before it, or none. Each placed box is kept in the cells of a coarse grid,
// so a spot is checked against its neighbours only.
class LabelPlacement {
 public:
  explicit LabelPlacement(double mapSize);
  // A dot or a mark no label may cover.
  void block(const MapBox& box);
  std::optional<LabelSpot> place(const std::vector<LabelSpot>& spots);

 private:
  bool free(const MapBox& box) const;
  template <typename Visit>
  void forCells(const MapBox& box, Visit visit) const;

  double mapSize_;
  int cells_;
  std::vector<MapBox> boxes_;
  std::vector<std::vector<std::size_t>> boxesInCell_;
};

// The label's text element, with its box as data-box="left top width height".
std::string labelText(const LabelSpot& spot, const std::string& className, double fontSize,
                      const std::string& attributes, const std::string& text);
