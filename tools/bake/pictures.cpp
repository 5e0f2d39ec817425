/*
 * Bakes pictures and fonts into sheets of cropped frames, with index lines that tell where each
 * frame lies and how to place it. A recipe is made in two steps: the SVG documents are built at
 * once, since they decide whether a bake is needed, and the drawing waits until the recipe is run.
 * Glyphs are drawn with cairo and other frames from SVG, then both take the same way through
 * packing and writing. A sketch goes past all this and lays the whole frames out on one PNG.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <utility>

#include "content/glyphs.h"
#include "tools/bake/image.h"
#include "tools/bake/recipe.h"
#include "tools/bake/svg.h"

namespace brimwald::bake {
namespace {

/// Frames share a sheet up to this size, so a host that shows one large frame need not hold the others.
constexpr int kSheetWidth = 1024;
constexpr int kSheetHeight = 512;
/// Glyphs may reach this far out of their cell.
constexpr int kGlyphMargin = 8;

struct Frame {
  Image image;
  int margin = 0;
  int advance = 0;
  // Measured when the Frame is built, from the member above it, so the image must be finished by
  // then.
  Area inked = image.inked();
  std::size_t sheet = 0;
  int x = 0;
  int y = 0;
};

/// Sets the frames in rows, one view pixel clear all round, and gives the size of each sheet.
std::vector<Area> pack(std::vector<Frame>& frames) {
  // Inked frames 500 wide take 502 each: two fill 1004 of a row, and the third starts a new one
  // below the tallest so far. The same goes for sheets and height. A frame too large for any sheet
  // still gets a place, because a row or sheet that is empty is not left, and its sheet grows to
  // fit.
  std::vector<Area> sheets(1);
  int x = 0;
  int y = 0;
  for (Frame& frame : frames) {
    // A frame without ink takes no room and keeps sheet 0 and place 0, 0.
    if (frame.inked.width == 0) continue;
    const int width = frame.inked.width + 2;
    const int height = frame.inked.height + 2;
    if (x > 0 && x + width > kSheetWidth) {
      x = 0;
      y = sheets.back().height;
    }
    if (y > 0 && y + height > kSheetHeight) {
      sheets.emplace_back();
      x = y = 0;
    }
    frame.sheet = sheets.size() - 1;
    frame.x = x + 1;
    frame.y = y + 1;
    x += width;
    sheets.back().width = std::max(sheets.back().width, x);
    sheets.back().height = std::max(sheets.back().height, y + height);
  }
  if (sheets.front().width == 0) fail("nothing is drawn");
  return sheets;
}

/// `order` lists the picture's frames, as places in `frames`. The index is read by platform/runtime/atlas.cpp.
std::string write_sheets(const Entry& picture, std::vector<Frame> frames, const std::vector<std::size_t>& order,
                         const Path& folder) {
  // pack fills in the places of the frames, so it comes before the sheets and the index are
  // written.
  const std::vector<Area> sheets = pack(frames);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    Image sheet(sheets[i].width, sheets[i].height);
    for (const Frame& frame : frames) {
      if (frame.sheet == i && frame.inked.width > 0) sheet.copy(frame.image, frame.inked, frame.x, frame.y);
    }
    sheet.write_webp(folder / (picture.name + '.' + std::to_string(i) + ".webp"), picture.kind == Entry::Kind::Font);
  }

  std::ostringstream index;
  index << picture.name << ' ' << picture.width << ' ' << picture.height << ' ' << picture.origin_x << ' '
        << picture.origin_y << ' ' << sheets.size() << ' ' << order.size() << '\n';
  for (const std::size_t place : order) {
    const Frame& frame = frames[place];
    // The offset is counted from the cell and not from the image: ink that starts at 5 in a
    // glyph's image, with a margin of 8, is written as -3.
    index << ' ' << frame.sheet << ' ' << frame.x << ' ' << frame.y << ' ' << frame.inked.width << ' '
          << frame.inked.height << ' ' << frame.inked.x - frame.margin << ' ' << frame.inked.y - frame.margin << ' '
          << frame.advance << ' ' << frame.image.opaque(frame.inked) << '\n';
  }
  return index.str();
}

Frame draw_glyph(const Entry& font, char32_t character) {
  Image image(2 * (font.width + kGlyphMargin), font.height + 2 * kGlyphMargin);
  // No character gives a frame with no ink and no advance, which still has its line in the index.
  if (character == 0) return {.image = std::move(image)};

  cairo_t* pen = image.pen();
  cairo_select_font_face(pen, font.source.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Measured and outlined at a large size, where hinting does not matter.
  constexpr double kMagnified = 16;
  // The scale undoes the larger font size, so the glyph comes out at its true size while lengths
  // are given in sixteenths of a view pixel.
  cairo_scale(pen, 1 / kMagnified, 1 / kMagnified);
  cairo_set_font_size(pen, font.width * kMagnified);
  const std::string utf8 = Path(std::u32string(1, character)).string();
  cairo_text_extents_t glyph;
  cairo_text_extents_t capital;
  cairo_text_extents(pen, utf8.c_str(), &glyph);
  cairo_text_extents(pen, "H", &capital);

  // Advances are whole pixels, so that text is sharp at every density; capitals stand in the middle of the line.
  const double advance = std::round(glyph.x_advance / kMagnified);
  const double baseline = std::floor((font.height + capital.height / kMagnified) / 2);
  // Keeps the glyph centred in its rounded advance. A measured advance of 150 is 9.375 pixels and
  // rounds to 9; the pen starts at 12.5 * 16 - 75 = 125, and the middle of the glyph falls on
  // 12.5, half of 9 past the margin.
  cairo_move_to(pen, (kGlyphMargin + advance / 2) * kMagnified - glyph.x_advance / 2,
                (kGlyphMargin + baseline) * kMagnified);
  cairo_text_path(pen, utf8.c_str());
  cairo_set_source_rgb(pen, 1, 1, 1);
  // The path is kept for the stroke, which thickens the glyph by 0.15 of a pixel on each side.
  cairo_fill_preserve(pen);
  cairo_set_line_width(pen, 0.3 * kMagnified);
  cairo_stroke(pen);
  return {.image = std::move(image), .margin = kGlyphMargin, .advance = static_cast<int>(advance)};
}

std::vector<std::string> frame_documents(const Catalogue& catalogue, const Entry& picture) {
  std::vector<std::string> documents(picture.frames);
  for (int frame = 0; frame < picture.frames; ++frame) {
    documents[frame] = document(catalogue, frame_markup(catalogue, picture, frame), picture.width, picture.height);
  }
  return documents;
}

Recipe font_recipe(const Entry& font) {
  // The font is held by reference and must outlive the recipe. No inputs are set, so besides the
  // bake version its catalogue line alone decides whether it is baked again.
  return {.bake = [&font](const Path& folder) {
    std::vector<Frame> frames;
    frames.reserve(font.frames);
    for (int frame = 0; frame < font.frames; ++frame) frames.push_back(draw_glyph(font, glyph_character(frame)));
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    return write_sheets(font, std::move(frames), order, folder);
  }};
}

}  // namespace

Recipe picture_recipe(const Catalogue& catalogue, const Entry& picture) {
  if (picture.kind == Entry::Kind::Font) return font_recipe(picture);
  const auto documents = frame_documents(catalogue, picture);
  // The documents are copied into the recipe, which may run after this function has returned; the
  // views in places point into that copy.
  Recipe recipe{.bake = [&picture, documents](const Path& folder) {
    std::vector<Frame> frames;
    std::vector<std::size_t> order;
    std::map<std::string_view, std::size_t> places;  // A frame that comes again is kept once.
    for (const auto& svg : documents) {
      // frames.size() is the place that a new frame is about to take. Documents A, B, A give the
      // order 0, 1, 0 and two frames.
      const auto [place, is_new] = places.emplace(svg, frames.size());
      order.push_back(place->second);
      if (!is_new) continue;
      Image image(picture.width, picture.height);
      image.draw_svg(svg, {0, 0, picture.width, picture.height});
      frames.push_back({.image = std::move(image)});
    }
    return write_sheets(picture, std::move(frames), order, folder);
  }};
  for (const auto& svg : documents) recipe.inputs += svg;
  return recipe;
}

void sketch(const Catalogue& catalogue, const std::string& what, const Path& png) {
  Entry picture;
  std::vector<std::string> documents;
  if (what.ends_with(".svg")) {
    SvgFile file = load_svg(what, {});
    const Words box = words(file.root["viewBox"]);
    if (box.size() != 4) fail(what + " has no viewBox");
    // The first two numbers of the box are not used, and stoi drops a fraction.
    picture.width = std::stoi(box[2]);
    picture.height = std::stoi(box[3]);
    documents = {document(catalogue, resolve_inserts(catalogue, file.body), picture.width, picture.height)};
  } else {
    picture = catalogue.find(what);
    documents = frame_documents(catalogue, picture);
  }

  // A width of 250 allows 4 columns, so 10 frames take 3 rows; 3 frames take 3 columns and one
  // row. There must be at least one frame.
  const int columns = std::clamp(kSheetWidth / picture.width, 1, picture.frames);
  const int rows = (picture.frames + columns - 1) / columns;
  Image sheet(columns * picture.width, rows * picture.height);
  for (int frame = 0; frame < picture.frames; ++frame) {
    const Area cell{frame % columns * picture.width, frame / columns * picture.height, picture.width, picture.height};
    // Neighbouring cells differ in shade, so the bounds of a frame show even where it is clear.
    const double grey = (frame % columns + frame / columns) % 2 == 0 ? 0.72 : 0.66;
    cairo_set_source_rgb(sheet.pen(), grey, grey + 0.04, grey + 0.08);
    cairo_rectangle(sheet.pen(), cell.x, cell.y, cell.width, cell.height);
    cairo_fill(sheet.pen());
    sheet.draw_svg(documents[frame], cell);
  }
  sheet.write_png(png);
}

}  // namespace brimwald::bake
