/*
 * Plays clips through SDL_mixer, music as a stream and other clips decoded whole on a fixed set of
 * channels. play() picks a channel by priority, decodes the clip on first use and notes in
 * channels_ what runs where; stopping, volume and cleaning up find a clip again through that note.
 * Volumes are remembered for each clip, playing or not. If the device did not open, open_ stays
 * false and nothing sounds.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace brimwald {
namespace {

/// Ducks the mix when many clips add up past the ceiling, and recovers within a fifth of a second.
void limit(void* state, Uint8* bytes, int length) {
  constexpr float kCeiling = 0.89F;
  constexpr float kRecovery = 0.0002F;
  float& gain = *static_cast<float*>(state);
  // Left and right samples alternate and share one gain, so the balance holds. At gain 1 a sample
  // of 1.78 sets the gain to 0.89 / 1.78 = 0.5 and comes out at 0.89; each later sample closes
  // 0.0002 of the gap back to 1.
  for (float& sample : std::span(reinterpret_cast<float*>(bytes), length / sizeof(float))) {
    gain += (1 - gain) * kRecovery;
    if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
    sample *= gain;
  }
}

}  // namespace

Mixer::Mixer(std::filesystem::path assets) : assets_(std::move(assets)) {
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
  if (!open_) return;
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(limit, &gain_);
}

Mixer::~Mixer() {
  if (!open_) return;
  // Clips and music must be freed before the audio closes, and the members' own destructors would
  // run only after it.
  chunks_.clear();
  music_.reset();
  Mix_CloseAudio();
}

std::filesystem::path Mixer::file_of(Clip clip) const {
  return assets_ / "clips" / (std::string(name_of(clip)) + ".ogg");
}

void Mixer::play(Clip clip, int priority, Repeat repeat) {
  if (!open_) return;
  const int loops = repeat == Repeat::Loop ? -1 : 0;
  if (is_music(clip)) {
    // Frees the music before it, which also stops it, even when the new file cannot be loaded.
    music_.reset(Mix_LoadMUS(file_of(clip).c_str()));
    music_clip_ = clip;
    Mix_VolumeMusic(volume_of(clip));
    if (music_) Mix_PlayMusic(music_.get(), loops);
    return;
  }
  const auto channel = channel_for(clip, priority);
  if (!channel) return;
  auto& chunk = chunks_[clip];
  if (!chunk) chunk.reset(Mix_LoadWAV(file_of(clip).c_str()));
  if (!chunk) return;
  channels_[*channel] = {clip, priority};
  Mix_Volume(*channel, volume_of(clip));
  Mix_PlayChannel(*channel, chunk.get(), loops);
}

std::optional<int> Mixer::channel_playing(Clip clip) const {
  for (int channel = 0; open_ && channel < kChannels; ++channel) {
    if (channels_[channel].clip == clip && Mix_Playing(channel) != 0) return channel;
  }
  return std::nullopt;
}

std::optional<int> Mixer::channel_for(Clip clip, int priority) const {
  if (const auto own = channel_playing(clip)) return own;
  int weakest = 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
    if (channels_[channel].priority < channels_[weakest].priority) weakest = channel;
  }
  // With every channel busy and the lowest priority at 2, a clip of priority 2 takes over that
  // channel, while one of priority 1 is not played.
  return channels_[weakest].priority <= priority ? std::optional(weakest) : std::nullopt;
}

void Mixer::stop(Clip clip) {
  if (is_streaming(clip)) Mix_HaltMusic();
  if (const auto channel = channel_playing(clip)) Mix_HaltChannel(*channel);
}

void Mixer::stop_all() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

bool Mixer::is_playing(Clip clip) const { return is_streaming(clip) || channel_playing(clip); }

int Mixer::volume_of(Clip clip) const {
  const auto set = volumes_.find(clip);
  return static_cast<int>(MIX_MAX_VOLUME * (set == volumes_.end() ? 1 : set->second));
}

void Mixer::set_volume(Clip clip, double volume) {
  volumes_[clip] = volume;
  if (is_streaming(clip)) Mix_VolumeMusic(volume_of(clip));
  if (const auto channel = channel_playing(clip)) Mix_Volume(*channel, volume_of(clip));
}

void Mixer::drop_idle_clips() {
  std::erase_if(chunks_, [&](const auto& entry) { return !channel_playing(entry.first); });
}

}  // namespace brimwald
