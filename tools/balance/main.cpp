// balance [TRIES] lets the bot play every race at several tap rates. For each race and rate it prints the controller's
// kind, the taps a second, the share of tries won, and the median steps from GO to the end.

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "race/controller.h"
#include "tests/support/bot.h"
#include "tests/support/races.h"

namespace brimwald {
namespace {

void measure(const RaceEntry& race, int taps_per_second, int tries) {
  Player player;
  std::string kind;
  std::vector<int> steps;
  int won = 0;
  for (int attempt = 1; attempt <= tries; ++attempt) {
    race.start(player);
    player.runtime().with<RaceController>([&](const RaceController& controller) { kind = controller.kind(); });
    steps.push_back(Bot(player, taps_per_second, player.host.seed()).finish_race());
    won += race.won(player) ? 1 : 0;
  }
  std::sort(steps.begin(), steps.end());
  std::cout << kind << race.suffix() << '\t' << taps_per_second << '\t' << std::fixed << std::setprecision(2)
            << 1.0 * won / tries << '\t' << steps[steps.size() / 2] << '\n';
}

}  // namespace
}  // namespace brimwald

int main(int argc, char** argv) {
  const long tries = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 40;
  if (argc > 2 || tries < 1 || tries > 100000) {
    std::cerr << "usage: balance [TRIES]\n";
    return 1;
  }
  for (const auto& race : brimwald::all_races()) {
    for (const int taps_per_second : {2, 3, 4, 6}) brimwald::measure(race, taps_per_second, static_cast<int>(tries));
  }
}
