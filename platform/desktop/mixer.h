#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/desktop/sdl.h"
#include "platform/host.h"

namespace brimwald {

/// Plays clips as Host promises. Music is streamed on a channel of its own. Without a sound device all is silent.
class Mixer {
 public:
  explicit Mixer(std::filesystem::path assets);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  bool has_device() const { return open_; }
  std::filesystem::path file_of(Clip clip) const;

  void play(Clip clip, int priority, Repeat repeat);
  void stop(Clip clip);
  void stop_all();
  bool is_playing(Clip clip) const;
  void set_volume(Clip clip, double volume);
  /// Frees the decoded clips that are not playing.
  void drop_idle_clips();

 private:
  static constexpr int kChannels = 12;

  struct Channel {
    Clip clip{};
    int priority = 0;
  };

  bool is_streaming(Clip clip) const { return open_ && music_clip_ == clip && Mix_PlayingMusic() != 0; }
  std::optional<int> channel_playing(Clip clip) const;
  std::optional<int> channel_for(Clip clip, int priority) const;
  int volume_of(Clip clip) const;

  std::filesystem::path assets_;
  bool open_ = false;
  float gain_ = 1;  ///< The limiter's, which only the audio thread touches.
  std::array<Channel, kChannels> channels_;
  std::map<Clip, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::optional<Clip> music_clip_;
  std::map<Clip, double> volumes_;
};

}  // namespace brimwald
