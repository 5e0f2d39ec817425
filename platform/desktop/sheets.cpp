#include "platform/desktop/sheets.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace brimwald {
namespace {

constexpr int kWorkers = 3;

/// Averages each four texels into one, weighing their colours by their opacity.
Surface halved(const SDL_Surface& full) {
  Surface half(
      must(SDL_CreateRGBSurfaceWithFormat(0, full.w / 2, full.h / 2, 32, SDL_PIXELFORMAT_ARGB8888), "no memory"));
  const std::ptrdiff_t step = full.format->BytesPerPixel;  // Red, green, blue and, if there are four, alpha.
  for (std::ptrdiff_t y = 0; y < half->h; ++y) {
    const auto* top = static_cast<const std::uint8_t*>(full.pixels) + 2 * y * full.pitch;
    auto* out = static_cast<std::uint32_t*>(half->pixels) + y * half->pitch / 4;
    for (int x = 0; x < half->w; ++x, top += 2 * step) {
      std::array<std::uint32_t, 4> sum{};
      for (const auto* texel : {top, top + step, top + full.pitch, top + full.pitch + step}) {
        const std::uint32_t alpha = step == 4 ? texel[3] : 255;
        for (int channel = 0; channel < 3; ++channel) sum[channel] += texel[channel] * alpha;
        sum[3] += alpha;
      }
      out[x] = sum[3] == 0 ? 0 : sum[3] / 4 << 24 | sum[0] / sum[3] << 16 | sum[1] / sum[3] << 8 | sum[2] / sum[3];
    }
  }
  return half;
}

Surface decode(const std::filesystem::path& file, int density) {
  Surface full(must(IMG_Load(file.c_str()), "cannot load " + file.string()));
  if (density != Atlas::kDensity) return halved(*full);
  return Surface(must(SDL_ConvertSurfaceFormat(full.get(), SDL_PIXELFORMAT_ARGB8888, 0), "no memory"));
}

}  // namespace

Sheets::Sheets(SDL_Renderer* renderer, std::filesystem::path assets) : renderer_(renderer), assets_(std::move(assets)) {
  IMG_Init(IMG_INIT_WEBP);
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Sheets::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (has_jobs_.wait(lock, stop, [&] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.decode();
    lock.lock();
  }
  SDL_TLSCleanup();  // SDL frees its error buffer by itself only on threads of its own making.
}

void Sheets::set_density(int density) {
  if (std::exchange(density_, density) == density) return;
  begin_screen();
  drop_unrequested();
}

void Sheets::request(const Sheet& sheet, bool now) {
  const auto [found, is_new] = slots_.try_emplace(sheet);
  Slot& slot = found->second;
  slot.requested = true;
  if (slot.texture) return;

  const std::lock_guard lock(mutex_);
  if (is_new) {
    jobs_.push_back({sheet, std::packaged_task<Surface()>([file = assets_ / sheet.file(), density = density_] {
                       return decode(file, density);
                     })});
    slot.decoded = jobs_.back().decode.get_future();
    has_jobs_.notify_one();
  }
  if (!now) return;
  const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.sheet == sheet; });
  if (job != jobs_.end()) std::rotate(jobs_.begin(), job, job + 1);
}

SDL_Texture* Sheets::texture(const Sheet& sheet) {
  Slot& slot = slots_.at(sheet);
  if (!slot.texture) {
    slot.texture.reset(
        must(SDL_CreateTextureFromSurface(renderer_, slot.decoded.get().get()), "cannot make a texture"));
    SDL_SetTextureScaleMode(slot.texture.get(), SDL_ScaleModeLinear);
  }
  return slot.texture.get();
}

void Sheets::begin_screen() {
  for (auto& [sheet, slot] : slots_) slot.requested = false;
}

void Sheets::drop_unrequested() {
  std::erase_if(slots_, [](const auto& entry) { return !entry.second.requested; });
  const std::lock_guard lock(mutex_);
  std::erase_if(jobs_, [&](const Job& job) { return !slots_.contains(job.sheet); });
}

}  // namespace brimwald
