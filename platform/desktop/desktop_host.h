#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/files.h"
#include "platform/desktop/mixer.h"
#include "platform/runtime/runtime.h"

namespace brimwald {

/// The game in a window, through SDL. Throws std::runtime_error with one clear line when it cannot start or go on.
class DesktopHost final : public Host {
 public:
  DesktopHost();

  /// Steps and shows the game until it ends or its window is closed.
  void run(Runtime& runtime);

  void play(Clip clip, int priority, Repeat repeat) override { mixer_->play(clip, priority, repeat); }
  void stop(Clip clip) override { mixer_->stop(clip); }
  void stop_all_clips() override { mixer_->stop_all(); }
  bool is_playing(Clip clip) const override { return mixer_->is_playing(clip); }
  void set_volume(Clip clip, double volume) override { mixer_->set_volume(clip, volume); }
  void haptic(int /*effect*/) override {}
  std::optional<std::string> read_included(std::string_view name) override;
  StoredFile read_progress() override;
  bool update_progress(const ProgressChange& change) override;
  void open_link(const Link& link) override;
  void share_link(const std::string& address, std::function<void()> on_copied) override;
  std::uint64_t seed() override;
  void log(std::string_view line) override;
  void end_application() override { ended_ = true; }

 private:
  struct Library {
    ~Library() { SDL_Quit(); }
  };

  void check_content(const Atlas& atlas) const;
  void open_window();
  void report(const SDL_Event& event, Input& input) const;

  Library library_;
  std::filesystem::path assets_;
  std::optional<ProgressFile> progress_file_;
  std::optional<Mixer> mixer_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  bool ended_ = false;
};

}  // namespace brimwald
