#pragma once

#include <emscripten/val.h>

#include <utility>

#include "platform/host.h"

namespace brimwald {

/// The game in a browser. Every request goes on to the page's `device`, which page/main.js puts together.
class WebHost final : public Host {
 public:
  explicit WebHost(emscripten::val device) : device_(std::move(device)) {}

  void play(Clip clip, int priority, Repeat repeat) override;
  void stop(Clip clip) override;
  void stop_all_clips() override;
  bool is_playing(Clip clip) const override;
  void set_volume(Clip clip, double volume) override;
  void haptic(int effect) override;
  std::optional<std::string> read_included(std::string_view name) override;
  StoredFile read_progress() override;
  bool update_progress(const ProgressChange& change) override;
  void open_link(const Link& link) override;
  void share_link(const std::string& address, std::function<void()> on_copied) override;
  std::uint64_t seed() override;
  void log(std::string_view line) override;
  void end_application() override;

  /// The page's word that the last link to be copied is on the clipboard, which may come a while after the request.
  void link_copied();

 private:
  emscripten::val device_;
  std::function<void()> on_copied_;
};

}  // namespace brimwald
