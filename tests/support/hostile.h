#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/player.h"

/// Feeds the game any bytes at all, for the mutation tests and the fuzzers. A hang throws std::runtime_error.
namespace brimwald {

/// The awkward progress files that the mutations and the fuzzer start from: marks, CRLF, UTF-16, NULs and so on.
std::vector<std::string> progress_file_seeds();

/// Loads them as records.ini, visits the screens that read records, and saves one. Throws if the save loses anything.
void try_progress_file(Player& player, std::string_view bytes);

/// Plays them as the how-to-play dialogue, tapping on until it ends.
void try_dialogue(Player& player, std::string_view bytes);

}  // namespace brimwald
