#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "platform/desktop/files.h"

namespace brimwald {

/// Replaces `file` with `text` as a game saves, of any size.
inline bool replace_file(const std::filesystem::path& file, std::string_view text) {
  return update_file(file, std::numeric_limits<std::size_t>::max(),
                     [&](const StoredFile&) { return std::string(text); });
}

}  // namespace brimwald
