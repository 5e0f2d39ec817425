#pragma once

#include <string_view>

#include "platform/runtime/runtime.h"
#include "state/global.h"
#include "state/screens.h"

namespace brimwald {

std::string_view name_of(Screen screen);
void build_screen(Runtime& runtime, Screen screen);

/// The whole game on a host. Its first step opens the language choice.
struct Game {
  explicit Game(Host& host) : runtime(host, global, build_screen, Screen::rm_idioma) {}

  Global global;
  Runtime runtime;
};

}  // namespace brimwald
