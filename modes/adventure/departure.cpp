// The two screens that come before the first level: the story, and the choice of a racer.

#include "modes/adventure/levels.h"
#include "modes/adventure/screens.h"
#include "platform/runtime/widgets.h"
#include "race/roster.h"
#include "race/scenery.h"
#include "shell/buttons.h"
#include "textbox/text_box.h"

namespace brimwald {
namespace {

// Each level won adds a life and each one lost takes one; the run ends when none are left.
constexpr int kStartingLives = 5;

/// Starts a fresh run.
class obj_iniciar_av final : public Instance {
 public:
  // Runs whenever the choice of a racer opens, so coming back to that screen discards the run
  // before it. The racer is not reset here, since a card sets it when it is touched.
  void on_create() override {
    Global& g = global();
    g.av_puntos = g.av_bonus = g.av_pc = g.av_oportunidades = 0;
    g.av_vidas = kStartingLives;
    g.av_nivel = 1;
  }
};

/// A racer's card, which chooses that racer.
class Traveller final : public Prop {
 public:
  // The frame is passed apart from the character number because the two do not follow each other:
  // character 7 uses frame 1 and character 8 uses frame 0.
  Traveller(const char* kind, int personaje, int shown_frame)
      : Prop(kind, Picture::spr_av_viajeros, shown_frame), personaje_(personaje) {}

  void on_step() override {
    if (!touch_pressed_on_instance()) return;
    global().personaje = personaje_;
    play(Clip::sn_seleccion);
    go_to(Screen::rm_av_titulos);
  }

  // The card goes first so that the name lies on top of it. For the card at 62, 120 the name is
  // centred on x 187 at y 400.
  void on_draw(Canvas& canvas) override {
    draw_self(canvas);
    canvas.text(x + 125, y + 280, find_racer(personaje_)->name(global().idioma), {font_02, kWhite, Align::Centre});
  }

 private:
  int personaje_;
};

}  // namespace

void rm_aventura(Runtime& runtime) {
  runtime.layers[0].picture = Picture::spr_av_mapa;
  open_dialogue(runtime, Dialogue::Story);
  add_skip_button(runtime, "obj_skip_av", Screen::rm_selec_pers_av);
}

void rm_selec_pers_av(Runtime& runtime) {
  show_scenery(runtime, Scenery::Mexico);
  runtime.layers[3].picture = Picture::spr_av_partida;
  runtime.spawn<obj_iniciar_av>(0, 0);
  runtime.spawn<Prop>(170, 8, "obj_av_titulo", Picture::spr_av_titulo, runtime.global().by_language(0, 1));
  runtime.spawn<Traveller>(62, 120, "obj_av_oquessa", kOquessa, 1);
  runtime.spawn<Traveller>(488, 120, "obj_av_kelvar", kKelvaro, 0);
}

}  // namespace brimwald
