/*
 * Registers a tour stop that pages through two dialogue screens, then shows scripts of its own for
 * the question boxes and the lettering.
 */
#include "tools/gallery/gallery.h"

namespace brimwald {
namespace {

/// One picture of each box, once it is typed.
void read_through(Tour& tour, Screen screen) {
  tour.open(screen);
  // The arrow marks a box as fully typed, so each tap moves on; the loop ends when a tap leaves
  // the screen.
  for (int box = 1; tour.screen() == screen; ++box) {
    while (tour.drawn(Picture::spr_textbox_arrow).empty()) tour.run_steps(1);
    tour.shoot(box == 1 ? "" : "box" + std::to_string(box));
    tour.tap_anywhere();
  }
}

void show_script(Tour& tour, const std::string& state, const std::string& script) {
  // Both text files get the script before the screen opens, so it is there when the screen asks
  // for either.
  tour.host.included["texts/welcome.txt"] = tour.host.included["texts/text_engine_test_final.txt"] = script;
  tour.open(Screen::rm_primera_vez);
  tour.run_steps(240);
  tour.shoot(state);
}

const TourStop kStop("dialogues", [](Tour& tour) {
  read_through(tour, Screen::rm_primera_vez);
  read_through(tour, Screen::rm_como_jugar);
  show_script(tour, "yes_no", "[N:Tavi]Ready to run?[Q:Y]");
  show_script(tour, "list",
              "[QT:0,Jumping][QT:1,Power-ups][QT:2,Cups]A box holds [C:1]four[C:C] lines, típpy jog:#"
              "¿Ángel, Íñigo y Úrsula? [C:5]¡Qué ágiles![C:C]#The quick brown fox jumps over the lazy dog.#"
              "[C:4]0123456789[Q:3]");
});

}  // namespace
}  // namespace brimwald
