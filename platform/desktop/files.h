#pragma once

#include <filesystem>
#include <string_view>

#include "platform/host.h"

namespace brimwald {

StoredFile read_whole_file(const std::filesystem::path& file);

/// Writes a temporary file, flushes it to the disk and renames it, so that whatever happens the file is old or new.
bool replace_file(const std::filesystem::path& file, std::string_view text);

}  // namespace brimwald
