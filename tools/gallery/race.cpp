/*
 * Drives races with a bot and shoots pictures along the way. One race is followed from countdown
 * to finish, then a new race is started for each power-up code and each track. The track runs come
 * last and leave their choices in the tour's shared globals.
 */
#include "race/roster.h"
#include "race/scenery.h"
#include "tests/support/bot.h"
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void race_for(Tour& tour, int steps) {
  Bot bot(tour, 2.5);
  for (int i = 0; i < steps; ++i) bot.step();
}

void show_tracks(Tour& tour) {
  for (int track = 1; track <= kSceneries; ++track) {
    tour.global().pista_single = track;
    tour.global().personaje = track + 5;
    tour.global().dificultad = Difficulty::Hard;
    tour.start_race();
    race_for(tour, 12);
    while (tour.drawn(Picture::spr_nopal).empty()) race_for(tour, 1);
    // Adds 2 to 9 steps once spr_nopal is drawn: track 7 gets 9, track 8 gets 2.
    race_for(tour, track % 8 + 2);
    tour.shoot("track" + std::to_string(track));
  }
}

void show_power_ups(Tour& tour) {
  for (int code = 1; code <= 8; ++code) {
    tour.start_race();
    race_for(tour, 14);
    tour.body().powerup = static_cast<PowerUp>(code);
    tour.tap("obj_btn_powerup");
    tour.run_steps(3);
    tour.shoot("power_up" + std::to_string(code));
  }
}

void show_single_race(Tour& tour) {
  tour.open(Screen::rm_pista);
  tour.shoot("countdown");
  tour.run_steps(Player::kCountdownSteps);
  tour.shoot("go");
  race_for(tour, 48);
  tour.shoot();
  tour.tap("obj_pausa");
  tour.shoot("paused");
  tour.tap("obj_pausa");
  // One bot serves both the approach, up to 200 short of kFinishX, and finish_race.
  Bot bot(tour, 6);
  while (tour.body().x < kFinishX - 200) bot.step();
  tour.shoot("finish");
  bot.finish_race();
  tour.shoot("record");
  tour.run_steps(24);
  tour.shoot();
}

const TourStop kStop("race", [](Tour& tour) {
  show_single_race(tour);
  show_power_ups(tour);
  show_tracks(tour);
});

}  // namespace
}  // namespace brimwald
