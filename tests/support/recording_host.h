#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/files.h"
#include "platform/host.h"

namespace brimwald {

/// The folder of the baked assets.
std::string assets_folder();

/// A host with no device behind it, which notes what the game asks of it. Clips play until they are stopped.
class RecordingHost final : public Host {
 public:
  struct Play {
    Clip clip;
    int priority;
    Repeat repeat;
    bool operator==(const Play&) const = default;
  };

  std::vector<Play> plays;
  std::set<Clip> playing;
  std::map<Clip, double> volumes;
  std::vector<int> haptics;
  std::vector<Link> links;
  std::vector<std::string> shares;
  std::vector<std::string> log_lines;
  bool ended = false;

  StoredFile progress;
  bool writable = true;
  /// A real file in place of `progress`, which other hosts may share as other games do.
  std::optional<ProgressFile> progress_file;
  /// Files that stand in for the baked ones; an empty optional makes one missing.
  std::map<std::string, std::optional<std::string>, std::less<>> included;
  /// What becomes of a shared link: the sheet, a copy that succeeds at once, or one that waits for `finish_copy`.
  enum class Sharing { OnSheet, CopiedAtOnce, CopiedLater };
  Sharing sharing = Sharing::OnSheet;
  std::function<void()> finish_copy;  ///< Left by a share that is CopiedLater. A failed copy never calls it.
  std::uint64_t next_seed = 1;

  int times_played(Clip clip) const;

  void play(Clip clip, int priority, Repeat repeat) override;
  void stop(Clip clip) override { playing.erase(clip); }
  void stop_all_clips() override { playing.clear(); }
  bool is_playing(Clip clip) const override { return playing.contains(clip); }
  void set_volume(Clip clip, double volume) override { volumes[clip] = volume; }
  void haptic(int effect) override { haptics.push_back(effect); }
  std::optional<std::string> read_included(std::string_view name) override;
  StoredFile read_progress() override;
  bool update_progress(const ProgressChange& change) override;
  void open_link(const Link& link) override { links.push_back(link); }
  void share_link(const std::string& address, std::function<void()> on_copied) override;
  std::uint64_t seed() override { return next_seed++ * 0x2545f4914f6cdd1d; }
  void log(std::string_view line) override { log_lines.emplace_back(line); }
  void end_application() override { ended = true; }
};

}  // namespace brimwald
