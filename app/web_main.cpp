#include <emscripten/bind.h>

#include <utility>

#include "app/game.h"
#include "platform/web/stage.h"
#include "platform/web/web_host.h"

namespace brimwald {
namespace {

/// The page calls this once, and steps the game from then on.
Stage* start(emscripten::val device) {
  static WebHost host(std::move(device));
  static Game game(host);
  static Stage stage(game.runtime);
  return &stage;
}

}  // namespace

EMSCRIPTEN_BINDINGS(game) { emscripten::function("start", &start, emscripten::allow_raw_pointers()); }

}  // namespace brimwald
