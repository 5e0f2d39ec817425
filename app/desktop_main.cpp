/*
 * Builds the host before the game that takes a reference to it, and turns an exception into exit
 * code 1.
 */
#include <exception>
#include <iostream>

#include "app/game.h"
#include "platform/desktop/desktop_host.h"

int main() {
  try {
    brimwald::DesktopHost host;
    brimwald::Game game(host);
    host.run(game.runtime);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "Brimwald: " << error.what() << '\n';
    return 1;
  }
}
