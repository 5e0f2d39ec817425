/*
 * Registers a tour stop for the statistics, the menu that rm_mas opens, the biographies and the
 * credits.
 */
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_statistics(Tour& tour) {
  tour.open(Screen::rm_estadisticas);
  tour.shoot("empty");
  Global& global = tour.global();
  global.copas_logradas = {0, 1, 2, 3, 2, 3};
  global.d_pts_av = 5250;
  global.d_facil = 2842;
  global.d_normal = 3117;
  global.d_dificil = 7342;
  // Opened again to show the filled-in values; the first visit shows a fresh game's.
  tour.open(Screen::rm_estadisticas);
  tour.run_steps(1);
  tour.shoot();
}

void show_biographies(Tour& tour) {
  tour.open(Screen::rm_bios);
  tour.run_steps(1);
  tour.shoot("advertisement");
  for (int page = 1; page <= 5; ++page) {
    // The tap comes before the shot, because the first one leaves the advertisement.
    tour.tap_anywhere();
    tour.shoot(page == 1 ? "" : "page" + std::to_string(page));
  }
}

void show_credits(Tour& tour) {
  tour.open(Screen::rm_creditos);
  // Steps add up on one running screen: the shots come after 460, 990 and 1170.
  tour.run_steps(460);
  tour.shoot();
  tour.run_steps(530);
  tour.shoot("ending");
  tour.run_steps(180);
  tour.shoot("group_picture");
}

const TourStop kStop("information", [](Tour& tour) {
  show_statistics(tour);
  tour.open(Screen::rm_mas);
  tour.run_steps(1);
  tour.shoot();
  show_biographies(tour);
  show_credits(tour);
});

}  // namespace
}  // namespace brimwald
