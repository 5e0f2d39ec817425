/*
 * Holds a picture in a cairo surface and writes it out as WebP or PNG. Drawing goes through a pen
 * scaled to view pixels, while measuring, copying and encoding read the texels straight from the
 * surface's memory. Those texels are premultiplied, as cairo keeps them, and are turned into
 * straight colour just before WebP encoding.
 */
#include "tools/bake/image.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <vector>

namespace brimwald::bake {
namespace {

constexpr float kQuality = 72;

std::uint32_t alpha(std::uint32_t texel) { return texel >> 24; }

// Divides by alpha, so a clear texel must not come here. With alpha 128 a channel of 64 becomes
// 127; the cap holds back a channel that is greater than its alpha.
std::uint32_t colour_of(std::uint32_t premultiplied) {
  std::uint32_t colour = 0;
  for (const int shift : {0, 8, 16}) {
    colour |= std::min(255U, (premultiplied >> shift & 255) * 255 / alpha(premultiplied)) << shift;
  }
  return colour;
}

}  // namespace

Image::Image(int width, int height)
    : columns_(width * kDensity),
      rows_(height * kDensity),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns_, rows_), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy),
      texels_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()))) {
  // On failure cairo hands out an error object rather than null, but its data pointer is null, so
  // this one check covers the surface. Texels are found by columns_ alone, as rows of ARGB32 have
  // no padding.
  if (texels_ == nullptr) fail("cannot make an image of that size");
  cairo_scale(pen(), kDensity, kDensity);
}

void Image::draw_svg(const std::string& document, const Area& where) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  const RsvgRectangle viewport{1.0 * where.x, 1.0 * where.y, 1.0 * where.width, 1.0 * where.height};
  cairo_save(pen());
  cairo_rectangle(pen(), viewport.x, viewport.y, viewport.width, viewport.height);
  cairo_clip(pen());
  // A document that cannot be parsed leaves svg null and error set. The pen is restored and the
  // surface flushed before the error is reported, and direct reads of the texels rely on that
  // flush.
  if (svg) rsvg_handle_render_document(svg.get(), pen(), &viewport, &error);
  cairo_restore(pen());
  cairo_surface_flush(surface_.get());
  if (error != nullptr) fail(std::unique_ptr<GError, void (*)(GError*)>(error, g_error_free)->message);
}

// Any view pixel with a drawn texel counts whole: a lone texel at (5, 3) gives the area 2, 1, 1,
// 1. With nothing drawn the area has no size.
Area Image::inked() const {
  int left = columns_, top = rows_, right = -1, bottom = -1;
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      if (alpha(texel(x, y)) == 0) continue;
      left = std::min(left, x / kDensity);
      right = std::max(right, x / kDensity);
      top = std::min(top, y / kDensity);
      bottom = y / kDensity;
    }
  }
  return right < 0 ? Area{} : Area{left, top, right + 1 - left, bottom + 1 - top};
}

// An area without size counts as opaque.
bool Image::opaque(const Area& area) const {
  for (int y = area.y * kDensity; y < (area.y + area.height) * kDensity; ++y) {
    for (int x = area.x * kDensity; x < (area.x + area.width) * kDensity; ++x) {
      if (alpha(texel(x, y)) != 255) return false;
    }
  }
  return true;
}

// The area must have a size, for clamp needs a range that is not empty, and the target needs a
// free view pixel on every side. Texels are replaced, not blended.
void Image::copy(const Image& from, const Area& area, int x, int y) {
  const int columns = area.width * kDensity;
  const int rows = area.height * kDensity;
  for (int row = -kDensity; row < rows + kDensity; ++row) {
    for (int column = -kDensity; column < columns + kDensity; ++column) {
      texel(x * kDensity + column, y * kDensity + row) = from.texel(
          area.x * kDensity + std::clamp(column, 0, columns - 1), area.y * kDensity + std::clamp(row, 0, rows - 1));
    }
  }
}

/// A clear texel takes the colour of a drawn neighbour, or filtering would put a dark rim around the picture.
std::uint32_t Image::straight_texel(int x, int y) const {
  const std::uint32_t own = texel(x, y);
  if (alpha(own) == 255) return own;
  if (alpha(own) != 0) return alpha(own) << 24 | colour_of(own);
  // Alpha is the top byte, so the greatest number is the most opaque texel. Its colour is returned
  // with an alpha of 0, which the encoder keeps because exact is set.
  std::uint32_t strongest = 0;
  for (int row = std::max(y - 2, 0); row <= std::min(y + 2, rows_ - 1); ++row) {
    for (int column = std::max(x - 2, 0); column <= std::min(x + 2, columns_ - 1); ++column) {
      strongest = std::max(strongest, texel(column, row));
    }
  }
  return alpha(strongest) == 0 ? 0 : colour_of(strongest);
}

void Image::write_webp(const Path& file, bool lossless) const {
  std::vector<std::uint32_t> straight;
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) straight.push_back(straight_texel(x, y));
  }

  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0) fail("libwebp is of another version");
  WebPMemoryWriterInit(&writer);
  config.lossless = lossless ? 1 : 0;
  config.quality = kQuality;
  config.method = 4;
  config.alpha_quality = 80;
  config.exact = 1;
  picture.use_argb = 1;
  picture.width = columns_;
  picture.height = rows_;
  picture.argb = straight.data();
  picture.argb_stride = columns_;
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture) != 0;
  // The bytes are copied before the writer is cleared, and both are released before a failure is
  // reported. The texels stay with the vector, as libwebp frees just what it allocated itself.
  const std::string bytes(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!encoded) fail("cannot encode " + file.string());
  write_file(file, bytes);
}

void Image::write_png(const Path& file) const {
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    fail("cannot write " + file.string());
  }
}

}  // namespace brimwald::bake
