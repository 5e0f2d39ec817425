/*
 * Shoots the start sequence at chosen steps, then the main menu as found, with altered globals and
 * after a share.
 */
#include <algorithm>

#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

void show_start(Tour& tour) {
  tour.open(Screen::rm_idioma);
  tour.shoot();
  tour.tap(tour.global().by_language("obj_btn_eng", "obj_btn_esp"));
  tour.shoot("card");
  int now = 0;
  for (const int step : {96, 106, 150, 200, 240, 272, 330}) {
    // The list holds totals since the card shot, so only the difference is run: 106 - 96 gives 10.
    tour.run_steps(step - now);
    now = step;
    tour.shoot(step == 96 ? "" : "step" + std::to_string(step));
  }
  tour.tap_anywhere();
  tour.shoot();
}

void show_main_menu(Tour& tour) {
  Global& g = tour.global();
  tour.open(Screen::rm_menu_principal);
  tour.shoot();

  // Keeps the longest entry, the first on a tie; dato must not be empty, or the end iterator would
  // be dereferenced.
  g.dato = {*std::max_element(g.dato.begin(), g.dato.end(), [](auto& a, auto& b) { return a.size() < b.size(); })};
  g.d_ranking = g.by_language(3, 1);
  g.copas_logradas.fill(3);
  tour.open(Screen::rm_menu_principal);
  tour.shoot("longest");
  tour.host.sharing = RecordingHost::Sharing::CopiedAtOnce;
  tour.tap("obj_btn_compartir");
  tour.shoot("shared");
}

const TourStop kStop("startup", [](Tour& tour) {
  show_start(tour);
  show_main_menu(tour);
});

}  // namespace
}  // namespace brimwald
