#pragma once

#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/host.h"

namespace brimwald {

/// One larger than `largest` bytes is unreadable, and is not read at all.
StoredFile read_whole_file(const std::filesystem::path& file,
                           std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Writes the temporary file, flushes it to the disk and renames it, so that whatever happens the file is old or new.
/// It keeps the file's permissions. A save that was cut off leaves the temporary file, which the next one takes over.
bool replace_file(const std::filesystem::path& file, std::string_view text);

/// "records.ini.new" beside "records.ini". There is only ever the one, and two games that save at once take turns.
std::filesystem::path temporary_of(const std::filesystem::path& file);

/// Removes what a save that was cut off left behind, unless a game is saving now.
void remove_abandoned_temporary(const std::filesystem::path& file);

}  // namespace brimwald
