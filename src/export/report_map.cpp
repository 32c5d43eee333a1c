/*
 * Draws the log as an SVG map centred on the own locator, with worked squares shaded by their
 * contacts, distance rings, a dot for each station and a mark on the farthest contact.
 * reportMapSvg projects the contacts once to find the scale, then counts them by square. One
 * LabelPlacement is shared by the functions that write labels: the marks are blocked in it first,
 * and the order of the calls after that decides which labels get the room. The pieces are kept as
 * strings and joined at the end, so the order of painting is independent of the order of placing.
 */
#include "export/report_map.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "export/report_figures.hpp"
#include "export/report_grid.hpp"
#include "export/report_labels.hpp"
#include "export/report_text.hpp"
#include "locator/azimuthal_projection.hpp"

namespace {

constexpr double middle = reportMapSize / 2;
constexpr double viewRadius = middle - 12;  // map units from the middle to the edge
constexpr double ringKilometres[] = {100, 200, 500, 1000};
// Shades of the worked squares, from one contact to the most.
const char* const shades[] = {"#dbe9f6", "#a9cce3", "#6baed6", "#3182bd", "#08519c"};
// Must equal the number of shades, since a level from 1 to shadeCount picks shades[level - 1].
constexpr int shadeCount = 5;

// A point passes from degrees to kilometres east and north of the centre through the projection,
// then to map units through scale. The projection is built from centre when the view is made, so
// centre has to be declared before it, and a later change of centre would not reach it. The scale
// may be set afterwards, since at() does not use it.
struct MapView {
  GeoPoint centre;
  double scale = 1;  // map units a kilometre
  AzimuthalProjection projection = AzimuthalProjection(centre);
  double x(MapPoint point) const { return middle + point.east * scale; }
  // SVG's y grows downwards, so north is subtracted.
  double y(MapPoint point) const { return middle - point.north * scale; }
  MapPoint at(GeoPoint point) const { return projection.at(point); }
  // The corners of the map are the farthest it shows.
  double reachKilometres() const { return std::sqrt(2.0) * middle / scale; }
  // Tests the whole square of the map, edges included, not the circle of viewRadius.
  bool shows(GeoPoint point) const {
    MapPoint p = at(point);
    return std::abs(x(p) - middle) <= middle && std::abs(y(p) - middle) <= middle;
  }
};

void appendPoint(std::string& text, const MapView& view, GeoPoint point) {
  MapPoint p = view.at(point);
  appendSvgNumber(text, view.x(p));
  text += ' ';
  appendSvgNumber(text, view.y(p));
}

// The rings that lie wholly on the map, which the farthest station sizes:
// always the first, to give the scale.
std::vector<double> ringsFor(double scale) {
  std::vector<double> rings;
  for (double ring : ringKilometres) {
    // With a farthest station at 300 km the scale fits 336 km into viewRadius, so the rings of 100
    // and 200 km stay and those of 500 and 1000 go.
    if (rings.empty() || ring * scale <= viewRadius) rings.push_back(ring);
  }
  return rings;
}

// Measured in the projection's kilometres, before any scale, so it can run while view.scale still
// has its default. An empty log gives 0.
double farthestKilometres(const MapView& view, const ExportedLog& log) {
  double farthest = 0;
  for (const ExportedContact& contact : log.contacts) {
    MapPoint p = view.at(subSquareCentre(contact.locator()));
    farthest = std::max(farthest, std::hypot(p.east, p.north));
  }
  return farthest;
}

// 1 to shadeCount, in equal steps of the largest count.
int shadeLevel(long contacts, long most) {
  // With a most of 12, one contact gives ceil(5 / 12) = 1, three give ceil(15 / 12) = 2 and twelve
  // give 5. The count must be from 1 to most: a 0 would give level 0, which has no shade.
  return static_cast<int>(std::ceil(static_cast<double>(contacts) * shadeCount / most));
}

std::string cellOutline(const MapView& view, const GridCell& cell) {
  std::string path;
  for (const GeoPoint& corner : cellOutlinePoints(cell)) {
    path += path.empty() ? "M" : " L";
    appendPoint(path, view, corner);
  }
  return path + " Z";
}

long mostContacts(const std::map<std::string, long>& worked) {
  // Starting from 1 keeps shadeLevel from dividing by zero when no square is worked.
  long most = 1;
  for (const auto& [name, contacts] : worked) most = std::max(most, contacts);
  return most;
}

// The grid's cells that hold no worked square: big squares, or fields on a
// map too large for them.
std::string gridPaths(const MapView& view, const std::vector<GridCell>& cells,
                      const std::map<std::string, long>& worked) {
  std::string text;
  for (const GridCell& cell : cells) {
    // Worked squares are left to workedPaths, so that no square is outlined twice.
    if (worked.count(cell.name)) continue;
    // Two characters make a field and four a big square, as fieldAt and squareAt name them.
    bool field = cell.name.size() == 2;
    text += std::string("<path class=\"") +
            (field ? "field\" data-field=\"" : "square\" data-square=\"") + cell.name + "\" d=\"" +
            cellOutline(view, cell) +
            "\" fill=\"none\" stroke=\"#9aa7b4\" stroke-width=\"0.6\"/>\n";
  }
  return text;
}

std::string workedPaths(const MapView& view, const std::map<std::string, long>& worked) {
  long most = mostContacts(worked);
  std::string text;
  // Goes through the worked squares themselves and not the cells in view, so they are drawn as big
  // squares even when the grid has turned to fields.
  for (const auto& [name, contacts] : worked) {
    std::optional<GridCell> square = bigSquareNamed(name);
    if (!square) continue;
    int level = shadeLevel(contacts, most);
    text += "<path class=\"square worked\" data-square=\"" + name + "\" data-contacts=\"" +
            std::to_string(contacts) + "\" d=\"" + cellOutline(view, *square) + "\" fill=\"" +
            shades[level - 1] + "\" stroke=\"#5b6b7a\" stroke-width=\"0.8\"><title>" + name + ": " +
            std::to_string(contacts) + " QSO</title></path>\n";
  }
  return text;
}

// Each cell's name at its centre, as large as its width lets it be, where
// it covers no dot or label; a worked square keeps a small name even where
// the others have none.
std::string cellNames(const MapView& view, const std::vector<GridCell>& cells,
                      const std::map<std::string, long>& worked, LabelPlacement& labels) {
  long most = mostContacts(worked);
  std::string text;
  for (const GridCell& cell : cells) {
    MapPoint west = view.at(cell.southWest),
             east = view.at({cell.southWest.longitude + cell.width, cell.southWest.latitude});
    // The length of the southern edge as drawn, since the width of a cell in map units changes
    // with its latitude and its place on the map.
    double width = std::hypot(view.x(east) - view.x(west), view.y(east) - view.y(west));
    // A width of 30 gives size 8.4, and from about 39.3 the cap of 11 holds. Below about 17.9 the
    // size falls under 5 and only worked squares go on, at size 5. At 0.28 of the width, four
    // characters take 4 * 0.72 * 0.28, or about 0.81 of the cell.
    double size = std::min(11.0, width * 0.28);
    bool isWorked = worked.count(cell.name) > 0;
    if (size < 5 && !isWorked) continue;
    size = std::max(size, 5.0);
    // The two darkest shades, levels 4 and 5, take white text. worked.at throws for a missing
    // name, so isWorked has to be tested first.
    bool dark = isWorked && shadeLevel(worked.at(cell.name), most) >= 4;
    // At the centre, or a little off it where a dot stands there.
    MapPoint centre = view.at(cell.centre);
    std::vector<LabelSpot> spots;
    for (auto [across, down] :
         {std::pair{0.0, 0.0}, {0.0, -0.3}, {0.0, 0.3}, {-0.25, 0.0}, {0.25, 0.0}}) {
      // A third of the size lowers the baseline so that the letters sit about the chosen point.
      // The shift down is a share of half the width, because a cell's height is half its width in
      // degrees.
      spots.push_back(spotCentredOn(view.x(centre) + across * width,
                                    view.y(centre) + size / 3 + down * width / 2, size,
                                    cell.name.size()));
    }
    std::optional<LabelSpot> spot = labels.place(spots);
    if (!spot) continue;
    text += labelText(*spot, "square-name", size,
                      std::string("fill=\"") + (dark ? "#ffffff" : "#56636f") + "\"", cell.name);
  }
  return text;
}

std::string squarePaths(const MapView& view, const std::map<std::string, long>& worked,
                        LabelPlacement& labels) {
  std::vector<GridCell> cells =
      gridInView([&](GeoPoint p) { return view.shows(p); }, {view.centre, view.reachKilometres()});
  // The names are placed here but joined last, so that the fill of the worked squares does not
  // cover them.
  std::string names = cellNames(view, cells, worked, labels);
  return gridPaths(view, cells, worked) + workedPaths(view, worked) + names;
}

// Each ring's distance beside it, up and right where that is free, else at
// another corner of the ring.
std::string ringCircles(const std::vector<double>& rings, double scale, LabelPlacement& labels) {
  std::string text;
  for (double ring : rings) {
    double radius = ring * scale;
    // A ring this small would run close around the own station's mark, so it is left out along
    // with its label.
    if (radius < 12) continue;
    text += "<circle class=\"ring\" data-km=\"" + svgNumber(ring) + "\" cx=\"" + svgNumber(middle) +
            "\" cy=\"" + svgNumber(middle) + "\" r=\"" + svgNumber(radius) +
            "\" fill=\"none\" stroke=\"#444\" stroke-width=\"0.8\" stroke-dasharray=\"5 4\"/>\n";
    std::string distance = std::to_string(std::lround(ring)) + " km";
    // 0.7071 is the sine and cosine of 45 degrees, so the offset leads to the point of the ring
    // halfway between two compass directions.
    double offset = radius * 0.7071;
    std::vector<LabelSpot> spots;
    for (auto [east, north] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      std::vector<LabelSpot> around =
          spotsAround(middle + east * offset, middle - north * offset, 3, 10, distance.size());
      // Takes the spot that points away from the middle: up right (4) for the north-east, up left
      // (5) for the north-west, down right (6) for the south-east and down left (7) for the
      // south-west, in the order of spotsAround.
      spots.push_back(around[north > 0 ? (east > 0 ? 4 : 5) : (east > 0 ? 6 : 7)]);
    }
    if (std::optional<LabelSpot> spot = labels.place(spots)) {
      text += labelText(*spot, "ring-label", 10, "fill=\"#333\"", distance);
    }
  }
  return text;
}

// Points into log.contacts, so the log must outlive the dots and stay unchanged while they are in
// use.
struct StationDot {
  const ExportedContact* contact;
  double x, y;
};

// Shared by the drawn circle, the box blocked for it and the distance of the call from it, so the
// three change together.
constexpr double dotRadius = 3.5;

// One dot a station (call and locator), in log order.
std::vector<StationDot> stationDotsOf(const MapView& view, const ExportedLog& log) {
  std::set<std::pair<std::string, std::string>> drawn;
  std::vector<StationDot> dots;
  for (const ExportedContact& contact : log.contacts) {
    // The insertion fails for a pair already seen, so a station worked again gets no second dot.
    // The same call from another locator gets its own.
    if (!drawn.insert({contact.storedCall(), contact.locator()}).second) continue;
    MapPoint p = view.at(subSquareCentre(contact.locator()));
    dots.push_back({&contact, view.x(p), view.y(p)});
  }
  return dots;
}

MapBox squareAround(double x, double y, double halfSide) {
  return {x - halfSide, y - halfSide, 2 * halfSide, 2 * halfSide};
}

// Each station's call beside its dot where one of the places around it is
// free; the dot stays without it otherwise.
std::string stationCalls(const std::vector<StationDot>& dots, const ExportedContact* best,
                         LabelPlacement& labels) {
  std::string text;
  for (const StationDot& dot : dots) {
    const ExportedContact& contact = *dot.contact;
    // bestMark writes this station's call. Call and locator are compared, not the pointers,
    // because the dot may come from an earlier contact with the same station.
    if (best && contact.storedCall() == best->storedCall() &&
        contact.locator() == best->locator()) {
      continue;
    }
    std::string call = contact.storedCall();
    // The length is that of the call as stored; markup is applied only to what is written, so that
    // the box is sized for the characters the reader sees.
    if (std::optional<LabelSpot> spot =
            labels.place(spotsAround(dot.x, dot.y, dotRadius, 8, call.size()))) {
      text += labelText(*spot, "station-call", 8, "fill=\"#7a2f05\"", markup(call));
    }
  }
  return text;
}

std::string stationDots(const std::vector<StationDot>& dots) {
  std::string text;
  for (const StationDot& dot : dots) {
    const ExportedContact& contact = *dot.contact;
    text += "<circle class=\"station\" data-call=\"" + markup(contact.storedCall()) +
            "\" data-locator=\"" + contact.locator() + "\" cx=\"" + svgNumber(dot.x) + "\" cy=\"" +
            svgNumber(dot.y) + "\" r=\"" + svgNumber(dotRadius) +
            "\" fill=\"#e6550d\" stroke=\"#ffffff\" stroke-width=\"0.8\"><title>" +
            markup(contact.storedCall()) + " " + contact.locator() + "</title></circle>\n";
  }
  return text;
}

constexpr double bestRadius = 8;

// The farthest station lies inside the map's edge (see the scale), so its
// circle does; its label takes the first free place around it.
std::string bestMark(const MapView& view, const ExportedContact* best, LabelPlacement& labels) {
  // Without a farthest contact, as when every QRB is 0, the map has no such mark.
  if (!best) return "";
  MapPoint p = view.at(subSquareCentre(best->locator()));
  double x = view.x(p), y = view.y(p);
  std::string text = markup(best->storedCall()) + " " + std::to_string(best->qrb()) + " km";
  std::string label;
  // The 4 stands for the space after the call and the " km" at the end.
  std::size_t characters = best->storedCall().size() + 4 + std::to_string(best->qrb()).size();
  // The radius is 1 larger than the circle's for the outer half of its stroke of 2. When no spot
  // is free the circle is drawn without a label.
  if (std::optional<LabelSpot> spot =
          labels.place(spotsAround(x, y, bestRadius + 1, 12, characters))) {
    label = labelText(*spot, "best-label", 12, "font-weight=\"bold\" fill=\"#c00000\"", text);
  }
  return "<g class=\"best\" data-call=\"" + markup(best->storedCall()) + "\">\n<circle cx=\"" +
         svgNumber(x) + "\" cy=\"" + svgNumber(y) + "\" r=\"" + svgNumber(bestRadius) +
         "\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"2\"/>\n" + label + "</g>\n";
}

std::string ownMark(const ExportHeader& header, LabelPlacement& labels) {
  std::string text = markup(header.ownCall) + " " + markup(header.ownLocator);
  std::string label;
  // The 1 counts the space between call and locator. The mark is drawn even when its label finds
  // no room.
  if (std::optional<LabelSpot> spot = labels.place(spotsAround(
          middle, middle, 6, 11, header.ownCall.size() + 1 + header.ownLocator.size()))) {
    label = labelText(*spot, "own-label", 11, "font-weight=\"bold\" fill=\"#000000\"", text);
  }
  return "<g class=\"own\">\n<rect x=\"" + svgNumber(middle - 5) + "\" y=\"" +
         svgNumber(middle - 5) +
         "\" width=\"10\" height=\"10\" fill=\"#c00000\" stroke=\"#ffffff\" "
         "stroke-width=\"1\"/>\n" +
         label + "</g>\n";
}

// Besides writing the legend this blocks its box, so it has to run before any label is placed.
std::string legend(const std::map<std::string, long>& worked, LabelPlacement& labels) {
  long most = mostContacts(worked);
  std::string text =
      "<text x=\"12\" y=\"" + svgNumber(reportMapSize - 18) + "\">QSO per quadrato:</text>\n";
  double x = 114;
  for (int level = 1; level <= shadeCount; ++level) {
    // The whole counts that shadeLevel puts on this level. A most of 12 gives 1-2, 3-4, 5-7, 8-9
    // and 10-12.
    long low = most * (level - 1) / shadeCount + 1, high = most * level / shadeCount;
    // With fewer contacts than shades some levels hold no whole number: a most of 3 leaves only 1,
    // 2 and 3, on levels 2, 4 and 5.
    if (low > high) continue;
    std::string range = std::to_string(low) + (low == high ? "" : "-" + std::to_string(high));
    text += "<rect x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(reportMapSize - 27) +
            "\" width=\"12\" height=\"12\" fill=\"" + shades[level - 1] +
            "\" stroke=\"#5b6b7a\" stroke-width=\"0.6\"/>\n<text x=\"" + svgNumber(x + 15) +
            "\" y=\"" + svgNumber(reportMapSize - 18) + "\">" + range + "</text>\n";
    // 24 covers the swatch of 12, the 3 before the text and 9 after it; each character of the
    // range is given 6. The final x is the right edge of the legend's box, so the box can be
    // blocked and drawn only after the loop.
    x += 24 + 6.0 * range.size();
  }
  // On white, so that the square names under it do not show through.
  labels.block({6, reportMapSize - 33, x - 6, 22});
  return "<g class=\"legend\" font-size=\"10\" fill=\"#222\">\n<rect x=\"6\" y=\"" +
         svgNumber(reportMapSize - 33) + "\" width=\"" + svgNumber(x - 6) +
         "\" height=\"22\" fill=\"#ffffff\" stroke=\"#5b6b7a\" stroke-width=\"0.6\"/>\n" + text +
         "</g>\n";
}

// The same rectangle that northMark draws, written there as numbers again, so the two must be
// changed together.
constexpr MapBox northBox = {reportMapSize - 46, 6, 40, 22};

std::string northMark() {
  return "<rect x=\"" + svgNumber(reportMapSize - 46) +
         "\" y=\"6\" width=\"40\" height=\"22\" fill=\"#ffffff\" stroke=\"#5b6b7a\" "
         "stroke-width=\"0.6\"/>\n<text x=\"" +
         svgNumber(reportMapSize - 26) +
         "\" y=\"22\" font-size=\"14\" font-weight=\"bold\" text-anchor=\"middle\" "
         "fill=\"#222\">N &#8593;</text>\n";
}

}  // namespace

// The scale has to be known before any point is put on the map, and every mark blocked before any
// label is placed. Both the header's locator and the contacts' go through subSquareCentre, so
// stations stand at the centre of their subsquare.
std::string reportMapSvg(const ExportHeader& header, const ExportedLog& log) {
  MapView view{subSquareCentre(header.ownLocator)};
  // A farthest station at 300 km makes 300 * 1.12 = 336 km fill viewRadius, which puts it at about
  // 89% of the way. The floor of 110 km keeps the ring of 100 km on the map for near contacts, and
  // avoids a division by zero for an empty log.
  double farthest = farthestKilometres(view, log);
  // The farthest station lies a little inside the edge.
  view.scale = viewRadius / std::max(farthest * 1.12, 110.0);
  std::map<std::string, long> worked;
  // The first four characters of a locator name its big square, and each contact counts, a station
  // worked again included.
  for (const ExportedContact& contact : log.contacts) ++worked[contact.locator().substr(0, 4)];
  // Every dot and mark first; then the labels, the most needed first.
  LabelPlacement labels(reportMapSize);
  std::vector<StationDot> dots = stationDotsOf(view, log);
  // The 0.4 is the outer half of the dot's stroke of 0.8. The 5.5 for the own mark below is
  // likewise half its side of 10 plus half its stroke of 1.
  for (const StationDot& dot : dots) labels.block(squareAround(dot.x, dot.y, dotRadius + 0.4));
  labels.block(squareAround(middle, middle, 5.5));
  labels.block(northBox);
  std::optional<std::size_t> bestAt = farthestContact(log);
  // A pointer into the log, null when there is no farthest contact; stationCalls and bestMark both
  // test for that.
  const ExportedContact* best = bestAt ? &log.contacts[*bestAt] : nullptr;
  if (best) {
    MapPoint p = view.at(subSquareCentre(best->locator()));
    labels.block(squareAround(view.x(p), view.y(p), bestRadius + 1));
  }
  // Each of these calls adds boxes to labels, so their order is the priority: the legend, the
  // farthest station, the own station, the rings, the square names and last the calls. Moving one
  // changes which labels find room.
  std::string legendText = legend(worked, labels);
  std::string bestText = bestMark(view, best, labels);
  std::string ownText = ownMark(header, labels);
  std::string ringText = ringCircles(ringsFor(view.scale), view.scale, labels);
  std::string squareText = squarePaths(view, worked, labels);
  std::string callText = stationCalls(dots, best, labels);
  std::string size = svgNumber(reportMapSize);
  // Later pieces paint over earlier ones: squares, rings, dots, calls, then the two marks, all
  // clipped to the map because outlines may run past its edge. The legend and the north mark
  // follow outside the clipped group, so their white boxes cover what lies beneath.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"mappa\" viewBox=\"0 0 " + size + " " +
         size + "\" width=\"112mm\" height=\"112mm\" data-scale=\"" + std::to_string(view.scale) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n" +
         "<defs><clipPath id=\"riquadro\"><rect x=\"0\" y=\"0\" width=\"" + size + "\" height=\"" +
         size + "\"/></clipPath></defs>\n<rect x=\"0\" y=\"0\" width=\"" + size + "\" height=\"" +
         size + "\" fill=\"#f7fafc\" stroke=\"#5b6b7a\"/>\n" +
         "<g clip-path=\"url(#riquadro)\">\n" + squareText + ringText + stationDots(dots) +
         callText + bestText + ownText + "</g>\n" + legendText + northMark() + "</svg>\n";
}
