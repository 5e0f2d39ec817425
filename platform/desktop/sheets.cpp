/*
 * Decodes WebP sheets on worker threads and turns them into textures on the thread that draws.
 * request() makes a slot for a sheet and queues its job, a worker fills the slot's future, and
 * texture() takes the result from there, waiting if it is not ready. The mutex guards jobs_, which
 * the workers share; slots_ is used by the calling thread alone. begin_screen(), the requests and
 * drop_unrequested(), in that order, decide what stays loaded.
 */
#include "platform/desktop/sheets.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/desktop/files.h"

namespace brimwald {
namespace {

constexpr int kWorkers = 3;

// SDL_image could only load a sheet whole. Scaling while decoding takes far less memory and time.
Surface decode(const std::filesystem::path& file, int density) {
  const std::string bytes = read_whole_file(file).text;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto check = [&](bool fine) {
    if (!fine) throw std::runtime_error("cannot load " + file.string());
  };
  WebPDecoderConfig config;
  check(WebPInitDecoderConfig(&config) != 0 && WebPGetFeatures(data, bytes.size(), &config.input) == VP8_STATUS_OK);

  const int width = config.input.width * density / Atlas::kDensity;
  const int height = config.input.height * density / Atlas::kDensity;
  Surface surface(must(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32), "no memory"));
  config.options.use_scaling = density != Atlas::kDensity ? 1 : 0;
  config.options.scaled_width = width;
  config.options.scaled_height = height;
  config.output.colorspace = MODE_BGRA;
  // The decoder writes straight into the surface's pixels, so there is no second buffer to copy or
  // free.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {static_cast<std::uint8_t*>(surface->pixels), surface->pitch,
                          static_cast<std::size_t>(surface->pitch) * height};
  check(WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK);
  return surface;
}

}  // namespace

Sheets::Sheets(SDL_Renderer* renderer, std::filesystem::path assets) : renderer_(renderer), assets_(std::move(assets)) {
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Sheets::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (has_jobs_.wait(lock, stop, [&] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Decoding runs unlocked, so the other workers and request() need not wait for it. What it
    // throws is kept in the future and comes out in texture().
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
  // Moves a waiting job to the front: with A, B, C queued, asking for C now gives C, A, B. A job
  // that a worker has already taken is not found and simply goes on.
  const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.sheet == sheet; });
  if (job != jobs_.end()) std::rotate(jobs_.begin(), job, job + 1);
}

SDL_Texture* Sheets::texture(const Sheet& sheet) {
  Slot& slot = slots_.at(sheet);
  if (!slot.texture) {
    // The sheet must have been requested before. The future can be read only once, which is enough
    // because the texture is kept.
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
  // Slots go first, since a job is kept only while its slot exists. A job already being decoded
  // runs to its end, and its result is thrown away.
  std::erase_if(slots_, [](const auto& entry) { return !entry.second.requested; });
  const std::lock_guard lock(mutex_);
  std::erase_if(jobs_, [&](const Job& job) { return !slots_.contains(job.sheet); });
}

}  // namespace brimwald
