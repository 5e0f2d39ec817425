#pragma once

#include <string_view>

#include "tests/support/player.h"

/// Feeds the game any bytes at all, for the mutation tests and the fuzzers. A hang throws std::runtime_error.
namespace brimwald {

/// Loads them as records.ini, visits the screens that read records, and saves one.
void try_progress_file(Player& player, std::string_view bytes);

/// Plays them as the how-to-play dialogue, tapping on until it ends.
void try_dialogue(Player& player, std::string_view bytes);

}  // namespace brimwald
