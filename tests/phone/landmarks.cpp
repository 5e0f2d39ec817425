// Prints as JSON what a browser test needs to find its way on a screen: the pictures that it always shows, and the
// middle of each kind's touch area.
//
//   landmarks SCREEN

#include <iomanip>
#include <iostream>
#include <map>
#include <utility>

#include "tests/support/player.h"

namespace brimwald {
namespace {

/// Long enough for a race's buttons to be in place.
constexpr int kSteps = Player::kCountdownSteps + 2;

void print_landmarks(Screen screen) {
  Player player;
  player.open(screen);
  std::map<Picture, int> steps_shown;
  for (int step = 0; step < kSteps; ++step) {
    player.run_steps(1);
    for (const Draw& draw : player.runtime().draw_list().draws) {
      if (draw.op == Draw::Op::Picture && steps_shown[draw.picture] == step) ++steps_shown[draw.picture];
    }
  }

  const char* comma = "";
  std::cout << R"({"pictures": [)";
  for (const auto& [picture, steps] : steps_shown) {
    if (steps == kSteps) std::cout << std::exchange(comma, ", ") << std::quoted(name_of(picture));
  }
  comma = "";
  std::cout << R"(], "places": {)";
  player.runtime().with<Instance>([&](const Instance& instance) {
    const std::string kind = kind_of(instance);
    const Point middle = player.middle_of(kind);
    std::cout << std::exchange(comma, ", ") << std::quoted(kind) << ": [" << middle.x << ", " << middle.y << ']';
  });
  std::cout << "}}\n";
}

}  // namespace
}  // namespace brimwald

int main(int argc, char** argv) {
  for (int id = 0; argc == 2 && id < brimwald::kScreenCount; ++id) {
    const auto screen = static_cast<brimwald::Screen>(id);
    if (name_of(screen) != argv[1]) continue;
    brimwald::print_landmarks(screen);
    return 0;
  }
  std::cerr << "usage: landmarks SCREEN\n";
  return 2;
}
