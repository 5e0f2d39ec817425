#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/ids.h"

namespace brimwald {

enum class Repeat { Once, Loop };

/// No progress file comes near this size, in bytes of UTF-8. A larger one is taken as unreadable, and left unread and
/// as it is; a save that would make it larger is not written.
constexpr std::size_t kLargestProgressFile = 1 << 20;

struct StoredFile {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string text;
};

/// Makes the new text of the progress file from the file as it is, or gives nothing to leave it so.
using ProgressChange = std::function<std::optional<std::string>(const StoredFile& now)>;

struct Link {
  std::string address;
  std::string target;    ///< A browser's name for the window, or empty.
  std::string features;  ///< A browser's window features, or empty.
};

/// What the game asks of the device. In turn a host reports touches and keys to the Runtime, steps it twelve times a
/// second, and shows the draw list of each step.
class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  /// A clip that is playing starts over. When too many sound at once, the lowest priority gives way; music never does.
  virtual void play(Clip clip, int priority, Repeat repeat) = 0;
  virtual void stop(Clip clip) = 0;
  virtual void stop_all_clips() = 0;
  virtual bool is_playing(Clip clip) const = 0;
  /// From 0 to 1; it holds for later plays too.
  virtual void set_volume(Clip clip, double volume) = 0;

  virtual void haptic(int effect) = 0;

  /// A text file that travels with the game, such as "texts/welcome.txt".
  virtual std::optional<std::string> read_included(std::string_view name) = 0;

  /// The one file that the host keeps for the game, records.ini, which other games on the device may share.
  virtual StoredFile read_progress() = 0;
  /// Reads the file and replaces it as a whole with what `change` makes of it, at once: on the desktop no other game's
  /// save comes between the two. False if the new text could not be written, or is larger than kLargestProgressFile;
  /// then the old file is still there.
  virtual bool update_progress(const ProgressChange& change) = 0;

  virtual void open_link(const Link& link) = 0;
  /// Offers the link on the device's share sheet, or else copies it. `on_copied` runs once a copy has succeeded, now
  /// or between two later steps, and never if it fails, which the host logs.
  virtual void share_link(const std::string& address, std::function<void()> on_copied) = 0;

  /// A new, unpredictable seed.
  virtual std::uint64_t seed() = 0;
  virtual void log(std::string_view line) = 0;
  virtual void end_application() = 0;
};

}  // namespace brimwald
