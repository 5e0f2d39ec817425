/*
 * Turns a draw list into SDL calls. paint() fits the view into the output, picks the sheets'
 * density, has load() request what the list needs and then carries out the draws in order. Between
 * OpenSurface and CloseSurface the draws go to a texture of the view's size, which is then laid
 * over the view with one alpha. The density must be set before load(), and load() must come before
 * any picture is painted.
 */
#include "platform/desktop/painter.h"

#include <algorithm>
#include <cmath>

namespace brimwald {
namespace {

// Halves go up on both sides of zero, so -0.5 gives 0 where std::round would give -1.
int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

/// Rounds the edges, not the size, so that neighbours meet without a gap.
SDL_Rect pixels(const Box& box, double scale) {
  // At scale 1.5 the boxes 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5: their widths differ, but
  // they meet at 3.
  const int left = rounded(box.left * scale);
  const int top = rounded(box.top * scale);
  return {left, top, rounded(box.right * scale) - left, rounded(box.bottom * scale) - top};
}

Uint8 byte(double alpha) { return static_cast<Uint8>(rounded(std::clamp(alpha, 0.0, 1.0) * 255)); }

}  // namespace

Box view_within(int width, int height) {
  // The smaller ratio lets the whole view fit. An output twice as wide and three times as high as
  // the view gets scale 2, with half a view height of bar above and below.
  const double scale = std::min(1.0 * width / kViewWidth, 1.0 * height / kViewHeight);
  const Box view{0, 0, kViewWidth * scale, kViewHeight * scale};
  return view.moved(std::floor((width - view.right) / 2), std::floor((height - view.bottom) / 2));
}

Painter::Painter(SDL_Renderer* renderer, const Atlas& atlas, const std::filesystem::path& assets)
    : renderer_(renderer), atlas_(atlas), sheets_(renderer, assets) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::paint(const DrawList& list) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect viewport = pixels(view_within(width, height), 1);
  if (viewport.w != viewport_.w) surface_.reset();
  viewport_ = viewport;
  scale_ = 1.0 * viewport_.w / kViewWidth;
  sheets_.set_density(scale_ > 1 ? Atlas::kDensity : 1);
  load(list);

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing ignores the viewport, so the bars beside the view turn black too.
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &viewport_);
  for (const Draw& draw : list.draws) {
    switch (draw.op) {
      case Draw::Op::Picture:
        paint_picture(draw);
        break;
      case Draw::Op::Veil:
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, draw.look.color.red, draw.look.color.green, draw.look.color.blue,
                               byte(draw.look.alpha));
        SDL_RenderFillRect(renderer_, nullptr);
        break;
      case Draw::Op::OpenSurface:
        open_surface();
        break;
      case Draw::Op::CloseSurface:
        close_surface(draw.look.alpha);
        break;
    }
  }
}

void Painter::load(const DrawList& list) {
  const bool new_screen = screen_count_ != list.screen_count;
  screen_count_ = list.screen_count;
  // The marks are cleared first, then the requests set them again, and what is still unmarked is
  // dropped at the end. A sheet that both screens use therefore stays loaded.
  if (new_screen) sheets_.begin_screen();
  for (const Draw& draw : list.draws) {
    if (draw.op != Draw::Op::Picture) continue;
    if (const auto quad = atlas_.quad(draw)) sheets_.request(quad->sheet, true);
  }
  for (const Picture picture : list.wanted) {
    for (int number = 0; number < atlas_[picture].sheets; ++number) sheets_.request({picture, number}, false);
  }
  if (new_screen) sheets_.drop_unrequested();
}

void Painter::paint_picture(const Draw& draw) {
  const auto quad = atlas_.quad(draw);
  if (!quad) return;
  SDL_Texture* texture = sheets_.texture(quad->sheet);
  SDL_SetTextureBlendMode(texture, quad->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Colour and alpha stay with the texture, which other draws share, so they are set anew for each
  // draw.
  SDL_SetTextureColorMod(texture, draw.look.color.red, draw.look.color.green, draw.look.color.blue);
  SDL_SetTextureAlphaMod(texture, byte(draw.look.alpha));

  const SDL_Rect source = pixels(quad->source, sheets_.density());
  const SDL_RendererFlip flip = quad->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (software_ || scale_ == sheets_.density()) {
    const SDL_Rect target = pixels(quad->target, scale_);
    SDL_RenderCopyEx(renderer_, texture, &source, &target, 0, nullptr, flip);
    return;
  }
  // At an odd scale, rounding would make the letters of a word dance.
  const auto scaled = [&](double length) { return static_cast<float>(length * scale_); };
  const Box& box = quad->target;
  const SDL_FRect target{scaled(box.left), scaled(box.top), scaled(box.right - box.left), scaled(box.bottom - box.top)};
  SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr, flip);
}

void Painter::open_surface() {
  if (!surface_) {
    surface_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport_.w, viewport_.h));
    if (!surface_) return;  // Then it is drawn straight onto the view.
  }
  // The texture is as large as the viewport, so the same coordinates serve on both. It starts out
  // transparent, so that close_surface() covers only what was drawn.
  SDL_SetRenderTarget(renderer_, surface_.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
}

void Painter::close_surface(double alpha) {
  if (!surface_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(surface_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(surface_.get(), byte(alpha));
  SDL_RenderCopy(renderer_, surface_.get(), nullptr, nullptr);
}

}  // namespace brimwald
