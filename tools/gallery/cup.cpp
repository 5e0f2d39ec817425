/*
 * Registers a tour stop that shows the choice of cup, a race with the result screens after it, and
 * the awards of each cup. The awards need no races, as cup and place are written into the global
 * state.
 */
#include "tests/support/bot.h"
#include "tests/support/races.h"
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_last_round(Tour& tour) {
  RaceEntry{Screen::rm_cp_pista, 16}.start(tour);
  tour.global().cp_datos[0].personaje = tour.global().personaje;
  tour.global().cp_datos[7].personaje = 1;
  // Spreads the totals over 4 to 27 without order: slots 1, 2 and 3 get 15, 26 and 13.
  for (CupColumn& column : tour.global().cp_datos) column.total = column.slot * 11 % 24 + 4;
  Bot bot(tour, 3);
  for (int i = 0; i < 14; ++i) bot.step();
  tour.shoot();
  bot.finish_race();
  tour.run_steps(24);
  tour.shoot();
  tour.tap_anywhere();
  tour.shoot("between");
  tour.run_steps(24);
  tour.shoot("points");
  tour.tap_anywhere();
  tour.run_steps(24);
  tour.shoot("totals");
}

void show_awards(Tour& tour) {
  for (int cup = 1; cup <= kCups; ++cup) {
    tour.global().modo_copa = cup;
    // Places run from 1 to 4 and start again, so cup 5 shows first place.
    tour.global().lugar_jugador = (cup - 1) % 4 + 1;
    tour.open(Screen::rm_cp_res_final);
    tour.shoot(cup == 1 ? "" : "award" + std::to_string(cup));
    tour.run_steps(36);
    if (cup % 2 == 1) tour.shoot("podium" + std::to_string(cup));
  }
}

const TourStop kStop("cup", [](Tour& tour) {
  tour.open(Screen::rm_selec_copa);
  tour.shoot();
  show_last_round(tour);
  show_awards(tour);
});

}  // namespace
}  // namespace brimwald
