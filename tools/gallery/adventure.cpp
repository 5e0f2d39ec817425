/*
 * Registers a tour stop that plays from the adventure's opening through one race, then writes
 * progress straight into the global state to show later levels and both endings. Values are set
 * before the screen that shows them is opened.
 */
#include "tests/support/bot.h"
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_levels(Tour& tour) {
  for (const int level : {4, 7, 11, 14, 19, 24, 31, 33}) {
    tour.global().av_nivel = level;
    tour.open(Screen::rm_av_titulos);
    // The level goes into the file name, or the eight shots of one screen would overwrite each
    // other.
    tour.shoot("level" + std::to_string(level));
  }
  tour.global().av_nivel = 31;
  tour.start_race(Screen::rm_pista_aventura);
  Bot bot(tour, 3);
  // A few bot steps, so that the picture shows a race under way.
  for (int i = 0; i < 40; ++i) bot.step();
  tour.shoot();
}

void show_endings(Tour& tour) {
  Global& global = tour.global();
  global.av_nivel = 6;
  global.av_vidas = 1;
  tour.open(Screen::rm_av_continue);
  tour.shoot();
  tour.open(Screen::rm_av_final);
  tour.tap_anywhere();
  tour.shoot("out_of_lives");

  global.av_nivel = 34;
  global.av_vidas = 26;
  global.av_oportunidades = 12;
  global.av_puntos = 4310;
  tour.open(Screen::rm_av_final);
  tour.shoot("record");
  tour.tap_anywhere();
  tour.shoot();
}

const TourStop kStop("adventure", [](Tour& tour) {
  tour.open(Screen::rm_aventura);
  tour.run_steps(60);
  tour.shoot();
  tour.tap("obj_skip_av");
  tour.shoot();
  tour.tap("obj_av_oquessa");
  tour.shoot();
  tour.tap("obj_av_comenzar");
  Bot(tour, 6).finish_race();
  tour.shoot();
  show_levels(tour);
  show_endings(tour);
});

}  // namespace
}  // namespace brimwald
