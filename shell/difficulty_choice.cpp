/*
 * Builds the screen where the player picks a difficulty. The button pressed stores its value in
 * the shared Global and then leads on to the choice of racer.
 */
#include "platform/runtime/widgets.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "state/global.h"

namespace brimwald {
namespace {

class DifficultyButton final : public Prop {
 public:
  DifficultyButton(const char* kind, Difficulty difficulty)
      : Prop(kind, Picture::spr_btn_dificultad), difficulty_(difficulty) {}

  // Spanish frames start at 0 and English ones at 3, in enum order, with the values taken to start
  // at 1: a value of 2 gives 3 + 2 - 1 = 4 in English and 1 in Spanish.
  void on_create() override { frame = global().by_language(3, 0) + static_cast<int>(difficulty_) - 1; }

  void on_press() override {
    global().dificultad = difficulty_;
    play(Clip::sn_seleccion);
    go_to(Screen::rm_selec_personaje);
  }

 private:
  Difficulty difficulty_;
};

}  // namespace

void rm_dificultad(Runtime& runtime) {
  runtime.layers[0].picture = Picture::bg_dificultad;
  runtime.spawn<Prop>(120, 14, "obj_titulo", Picture::spr_titulo_dificultad, runtime.global().by_language(0, 1));
  runtime.spawn<DifficultyButton>(40, 92, "obj_btn_facil", Difficulty::Easy);
  runtime.spawn<DifficultyButton>(285, 92, "obj_btn_normal", Difficulty::Normal);
  runtime.spawn<DifficultyButton>(530, 92, "obj_btn_dificil", Difficulty::Hard);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
