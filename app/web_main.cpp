#include <emscripten/bind.h>

#include <utility>

#include "app/game.h"
#include "platform/web/stage.h"
#include "platform/web/web_host.h"

namespace brimwald {
namespace {

WebHost* the_host = nullptr;

/// The page calls this once, and steps the game from then on.
Stage* start(emscripten::val device) {
  static WebHost host(std::move(device));
  static Game game(host);
  static Stage stage(game.runtime);
  the_host = &host;
  return &stage;
}

void link_copied() {
  if (the_host != nullptr) the_host->link_copied();
}

}  // namespace

EMSCRIPTEN_BINDINGS(game) {
  emscripten::function("start", &start, emscripten::allow_raw_pointers());
  emscripten::function("linkCopied", &link_copied);
}

}  // namespace brimwald
