/*
 * Steps through the setup screens and shoots them; the later ones are reached by taps, so their
 * order matters.
 */
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_racer_choice(Tour& tour) {
  tour.open(Screen::rm_selec_personaje);
  tour.shoot();
  tour.global().copas_logradas.fill(3);
  tour.global().d_palomita.fill(1);
  // Opened again after the fills, so the screen starts from the new values.
  tour.open(Screen::rm_selec_personaje);
  tour.tap("obj_btn_oque");
  tour.shoot("unlocked");
}

const TourStop kStop("setup", [](Tour& tour) {
  tour.open(Screen::rm_dificultad);
  tour.shoot();
  show_racer_choice(tour);
  tour.tap("obj_pers_ok");
  tour.shoot();
  tour.tap("obj_btn_pista9");
  tour.shoot("longest_name");
  tour.tap("obj_bg_ok");
  tour.shoot();
  tour.run_steps(9);
  tour.shoot("faded");
});

}  // namespace
}  // namespace brimwald
