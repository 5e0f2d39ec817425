// balance [TRIES] [MODE] lets the bot play every race at several tap rates. For each race and rate it prints the
// controller's kind, the taps a second, the share of tries won, and the median steps from GO to the end.
//
// MODE keeps to the races of one mode: single, adventure, challenge or cup. MODE ball plays the adventure's levels
// flat out with a bot that jumps into the ball, and prints for each level the share of tries that had the first ball,
// the median x at which they had it, the share of those that cleared the cactus after it (the invisible ones left
// out), the least and the median energy that they had for that cactus, and its x.

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>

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

void measure_ball(const RaceEntry& race, int taps_per_second, int tries) {
  using enum BallRun::Outcome;
  Player player;
  std::vector<double> energies;
  std::vector<double> places;
  std::map<double, int> cacti;
  int took = 0;
  int seen = 0;
  int cleared = 0;
  for (int attempt = 1; attempt <= tries; ++attempt) {
    const BallRun run = go_for_the_ball(player, race, taps_per_second, player.host.seed());
    if (run.outcome == NoBall) continue;
    ++took;
    places.push_back(run.taken_at);
    ++cacti[run.cactus];
    if (run.outcome == Unseen) continue;
    ++seen;
    cleared += run.outcome == Cleared ? 1 : 0;
    energies.push_back(run.energy);
  }
  std::sort(energies.begin(), energies.end());
  std::sort(places.begin(), places.end());
  const auto median = [](const std::vector<double>& values) { return values.empty() ? 0 : values[values.size() / 2]; };
  const auto most_met =
      std::max_element(cacti.begin(), cacti.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::cout << numbered_kind("obj_av_", race.number) << '\t' << taps_per_second << std::fixed << std::setprecision(2)
            << '\t' << 1.0 * took / tries << std::setprecision(0) << '\t' << median(places) << std::setprecision(2)
            << '\t' << (seen > 0 ? 1.0 * cleared / seen : 0) << '\t' << (energies.empty() ? 0 : energies.front())
            << '\t' << median(energies) << std::setprecision(0) << '\t'
            << (most_met == cacti.end() ? 0 : most_met->first) << '\n';
}

std::optional<Screen> screen_of(std::string_view mode) {
  if (mode == "single") return Screen::rm_pista;
  if (mode == "adventure" || mode == "ball") return Screen::rm_pista_aventura;
  if (mode == "challenge") return Screen::rm_pista_desafio;
  if (mode == "cup") return Screen::rm_cp_pista;
  return std::nullopt;
}

}  // namespace
}  // namespace brimwald

int main(int argc, char** argv) {
  using namespace brimwald;
  const long tries = argc >= 2 ? std::strtol(argv[1], nullptr, 10) : 40;
  const std::string_view mode = argc == 3 ? argv[2] : "";
  if (argc > 3 || tries < 1 || tries > 100000 || (!mode.empty() && !screen_of(mode))) {
    std::cerr << "usage: balance [TRIES] [single|adventure|challenge|cup|ball]\n";
    return 1;
  }
  for (const auto& race : all_races()) {
    if (!mode.empty() && race.screen != screen_of(mode)) continue;
    if (mode == "ball") {
      measure_ball(race, 6, static_cast<int>(tries));
      continue;
    }
    for (const int taps_per_second : {2, 3, 4, 6}) measure(race, taps_per_second, static_cast<int>(tries));
  }
}
