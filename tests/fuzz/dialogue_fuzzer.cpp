/*
 * Feeds libFuzzer's bytes as a dialogue to one player kept between calls.
 */
#include "tests/support/hostile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  static brimwald::Player player;
  brimwald::try_dialogue(player, {bytes, size});
  return 0;
}
