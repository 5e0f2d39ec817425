#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/runtime/atlas.h"

namespace brimwald {

/// The textures of the current screen. Their files are decoded on other threads.
class Sheets {
 public:
  Sheets(SDL_Renderer* renderer, std::filesystem::path assets);

  /// Texels to a view pixel: the baked density, or 1. Changing it drops all textures.
  void set_density(int density);
  int density() const { return density_; }

  /// Starts to load a sheet. One that is needed `now` goes before those that are only wanted.
  void request(const Sheet& sheet, bool now);
  /// Waits for a requested sheet if need be. Throws if its file cannot be loaded.
  SDL_Texture* texture(const Sheet& sheet);

  /// Between these two, whatever is not requested again is dropped.
  void begin_screen();
  void drop_unrequested();

 private:
  struct Slot {
    std::future<Surface> decoded;
    Texture texture;
    bool requested = true;
  };
  struct Job {
    Sheet sheet;
    std::packaged_task<Surface()> decode;
  };

  void work(const std::stop_token& stop);

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  int density_ = Atlas::kDensity;
  std::map<Sheet, Slot> slots_;

  std::mutex mutex_;
  std::condition_variable_any has_jobs_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace brimwald
