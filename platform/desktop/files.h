#pragma once

#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/host.h"

namespace brimwald {

/// One larger than `largest` bytes is unreadable, and is not read at all.
StoredFile read_whole_file(const std::filesystem::path& file,
                           std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Reads the file and replaces it with the text that `change` makes of it, under a lock that other games' saves wait
/// for. The text goes into the temporary file, which is flushed to the disk and renamed, so that whatever happens the
/// file is old or new; it keeps the file's permissions. A save that was cut off leaves the temporary file, which the
/// next one takes over. A text larger than `largest` is not written.
bool update_file(const std::filesystem::path& file, std::size_t largest, const ProgressChange& change);

/// "records.ini.new" beside the file that "records.ini" is, or that it leads to if it is a link. There is only ever the
/// one, and two games that save at once take turns.
std::filesystem::path temporary_of(const std::filesystem::path& file);

/// Removes what a save that was cut off left behind, unless a game is saving now.
void remove_abandoned_temporary(const std::filesystem::path& file);

/// The progress file of a game on this computer, which other games may share. It is never larger than
/// kLargestProgressFile. A link to it stays a link, and saves go to the file that it leads to.
class ProgressFile {
 public:
  /// At the start, so that it removes what a save that was cut off left behind.
  explicit ProgressFile(std::filesystem::path file);

  StoredFile read() const;
  bool update(const ProgressChange& change) const;

 private:
  std::filesystem::path file_;
};

}  // namespace brimwald
