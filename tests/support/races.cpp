/*
 * Gets a player into any race of the four modes, judges who won, and measures how a bot fares
 * after its first ball. A RaceEntry turns its single number into the globals that its mode needs,
 * then opens the screen. go_for_the_ball builds on that: it starts the race, lets a Bot play, and
 * watches the human's body from step to step.
 */
#include "tests/support/races.h"

#include <algorithm>
#include <utility>

#include "tests/support/bot.h"

namespace brimwald {

void RaceEntry::start(Player& player) const {
  Global& global = player.global();
  if (screen == Screen::rm_pista) {
    global.dificultad = static_cast<Difficulty>(number);
  } else if (screen == Screen::rm_pista_aventura) {
    global.av_nivel = number;
  } else if (screen == Screen::rm_pista_desafio) {
    // Numbers run through the backgrounds of one kind before the next kind: 1 is the first kind on
    // background 1, and kChallengeBackgrounds + 1 is the second kind on background 1.
    global.desafio = static_cast<ChallengeKind>((number - 1) / kChallengeBackgrounds + 1);
    global.d_bg = (number - 1) % kChallengeBackgrounds + 1;
  } else {
    global.cp_pa = number;
    // Four races make a cup, and modo_copa counts down: number 1 is round 1 of kCups, number 6 is
    // round 2 of kCups - 1.
    global.modo_copa = kCups - (number - 1) / 4;
    global.cp_ronda = (number - 1) % 4 + 1;
    for (int slot = 0; slot < kSlots; ++slot) global.cp_datos[slot] = {.slot = slot, .personaje = slot + 1};
  }
  player.start_race(screen);
}

// A single race and a cup race leave the result in the globals; for the other two modes the
// results screen itself is the sign of a win.
bool RaceEntry::won(const Player& player) const {
  const Global& global = player.global();
  if (screen == Screen::rm_pista) return global.w_personaje == global.personaje;
  if (screen == Screen::rm_cp_pista) return global.cp_datos[0].place == 1;
  return player.screen() == Screen::rm_av_resultados || player.screen() == Screen::rm_d_resultados;
}

std::vector<RaceEntry> all_races() {
  std::vector<RaceEntry> races;
  for (const auto& [screen, count] : {std::pair{Screen::rm_pista, 3}, std::pair{Screen::rm_pista_aventura, 33},
                                      std::pair{Screen::rm_pista_desafio, 24}, std::pair{Screen::rm_cp_pista, 24}}) {
    for (int number = 1; number <= count; ++number) races.push_back({screen, number});
  }
  return races;
}

BallRun go_for_the_ball(Player& player, const RaceEntry& race, double taps_per_second, std::uint64_t seed) {
  using enum BallRun::Outcome;
  constexpr double kBallStart = 2000;
  // Both boxes are offsets from an x. For a cactus at 1000, the racer is past it once 105 + x
  // exceeds 1055, so beyond x 950.
  constexpr Box kRacer{105, 50, 145, 215};
  constexpr Box kCactus{25, 30, 55, 140};

  race.start(player);
  std::vector<double> cacti;
  for (const Instance* cactus : player.all("obj_nopal")) cacti.push_back(cactus->x);
  // cactus_ahead takes the first match, which is the nearest cactus only in a sorted list.
  std::sort(cacti.begin(), cacti.end());

  Bot bot(player, taps_per_second, seed);
  bot.going_for_the_ball();
  const RacerBody& human = player.body();
  const auto racing = [&] { return player.screen() == race.screen; };
  BallRun run;
  bool unseen = false;
  const auto step = [&] {
    const bool was_hit = human.is_hit();
    bot.step();
    if (!was_hit && human.tirado) run.outcome = Fell;  // A missile burns first.
    unseen = unseen || human.invisible;
  };
  const auto cactus_ahead = [&] {
    const auto next =
        std::find_if(cacti.begin(), cacti.end(), [&](double x) { return x + kCactus.right > human.x + kRacer.left; });
    return next == cacti.end() ? kFinishX : *next;
  };

  while (racing() && human.x < kBallStart && (human.powerup == PowerUp::None || !human.salto)) bot.step();
  if (!racing() || human.x >= kBallStart) return run;
  run.outcome = Cleared;
  run.taken_at = human.x;
  // A cactus under the ball's jump is cleared by it, or landed on.
  while (racing() && human.salto && run.outcome != Fell) step();
  // Looked up after the landing, so that a cactus cleared in the ball's jump is passed over. With
  // none left, the finish line takes its place.
  run.cactus = cactus_ahead();
  if (run.outcome == Fell) return run;
  while (racing() && run.outcome != Fell && human.x + kRacer.left <= run.cactus + kCactus.right) {
    const double energy = human.energia;
    const bool was_aloft = human.salto;
    step();
    // Notes the energy at take-off, and a later jump before the cactus overwrites it. For a cactus
    // at 1000 the take-off must be below x 880, as 880 + 145 = 1025.
    if (!was_aloft && human.salto && human.x + kRacer.right < run.cactus + kCactus.left) run.energy = energy;
  }
  if (run.outcome == Cleared && unseen) run.outcome = Unseen;
  return run;
}

}  // namespace brimwald
