/*
 * Registers a tour stop for the challenges: the choice screens, the explanation on each
 * background, then three races. Finished challenges and the kind shown are set directly in the
 * global state before a screen is opened.
 */
#include "tests/support/bot.h"
#include "tests/support/races.h"
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_choices(Tour& tour) {
  tour.open(Screen::rm_d_desafio);
  tour.shoot();
  tour.tap("obj_d_timetrial");
  tour.shoot();
  for (const int done : {8, 11, 14, 15}) tour.global().d_palomita.at(done) = 1;
  tour.open(Screen::rm_d_desafio);
  tour.tap("obj_d_cactus");
  tour.shoot("ticks");
}

void show_goals(Tour& tour) {
  // Every background once, the kinds in turn.
  for (int background = 1; background <= kChallengeBackgrounds; ++background) {
    // Backgrounds 1, 2, 3, 4 get kinds 1, 2, 3, 1.
    tour.global().desafio = static_cast<ChallengeKind>((background - 1) % 3 + 1);
    tour.global().d_bg = background;
    tour.open(Screen::rm_d_explicacion);
    tour.shoot(background == 1 ? "" : "background" + std::to_string(background));
  }
}

// Leaves the race unfinished, for a shot in mid-race; where the end is wanted, show_races lets a
// second, faster bot take over the same race.
void race_a_while(Tour& tour, int challenge) {
  RaceEntry{Screen::rm_pista_desafio, challenge}.start(tour);
  Bot bot(tour, 2);
  for (int i = 0; i < 24; ++i) bot.step();
}

void show_races(Tour& tour) {
  race_a_while(tour, 4);
  tour.shoot("time_trial");
  tour.run_steps(400);
  Bot(tour, 6).finish_race();
  tour.shoot();
  race_a_while(tour, 21);
  tour.shoot();
  race_a_while(tour, 9);
  tour.shoot("ghost");
  Bot(tour, 6).finish_race();
  tour.shoot();
}

const TourStop kStop("challenge", [](Tour& tour) {
  show_choices(tour);
  show_goals(tour);
  show_races(tour);
});

}  // namespace
}  // namespace brimwald
