#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <sstream>

#include "export/export_fixture.hpp"
#include "export/report_document.hpp"

extern char** environ;

namespace {

constexpr int mapPixels = 600;  // one pixel a map unit

// rsvg-convert, which the install script puts in place, renders the map as
// a PNG; its exit status.
int renderedMap(const std::filesystem::path& svg, const std::filesystem::path& png) {
  std::string size = std::to_string(mapPixels);
  std::vector<std::string> words = {"rsvg-convert", "-w", size, "-h",
                                    size,           "-o", png,  svg.string()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child;
  if (posix_spawnp(&child, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  std::array<int, 3> at(double x, double y) const {
    std::size_t start = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
    return {rgb[start], rgb[start + 1], rgb[start + 2]};
  }
};

Picture pictureFrom(const std::filesystem::path& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, png.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

std::array<int, 3> colour(const std::string& hex) {
  return {std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
          std::stoi(hex.substr(5, 2), nullptr, 16)};
}

// A point inside a square's outline, clear of its name and of the dots: from
// the middle of its corners a little towards the north-east one.
std::pair<double, double> insideSquare(const std::string& outline) {
  std::istringstream words(outline);
  std::vector<std::pair<double, double>> corners;
  std::string word;
  double x, y;
  while (words >> word) {
    if (word == "Z") break;
    x = std::stod(word[0] == 'M' || word[0] == 'L' ? word.substr(1) : word);
    words >> y;
    corners.push_back({x, y});
  }
  // The outline runs from the south-west corner with four points an edge.
  double middleX = (corners[0].first + corners[8].first) / 2;
  double middleY = (corners[0].second + corners[8].second) / 2;
  return {middleX + 0.6 * (corners[8].first - middleX),
          middleY + 0.6 * (corners[8].second - middleY)};
}

}  // namespace

// The own station's mark at the middle, the own big square (worked twice in
// the fixture) in its shade around it, and an unworked square on the map's
// ground: what a reader of the page sees.
TEST(ReportRender, TheOwnSquareAsARealRendererDrawsIt) {
  TempDir dir;
  copyFixtureContest(dir);
  ExportResult run = exportWith({"report", "V30'06'8", "-o", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  writeBytes(dir / "map.svg", svgElement(run.out, "mappa"));
  ASSERT_EQ(renderedMap(dir / "map.svg", dir / "map.png"), 0) << "rsvg-convert failed";
  Picture picture = pictureFrom(dir / "map.png");
  ASSERT_EQ(picture.width, mapPixels);
  ASSERT_EQ(picture.height, mapPixels);

  ReportDocument page(run.out);
  auto own = page.elements("//*[local-name()='path'][@data-square='JN45']");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(picture.at(300, 300), colour("#c00000"));
  auto [x, y] = insideSquare(own[0]["d"]);
  EXPECT_EQ(picture.at(x, y), colour(own[0]["fill"])) << x << " " << y;
  auto away = page.elements("//*[local-name()='path'][@data-square='JN33']");
  ASSERT_EQ(away.size(), 1u);
  auto [awayX, awayY] = insideSquare(away[0]["d"]);
  EXPECT_EQ(picture.at(awayX, awayY), colour("#f7fafc"));
}
