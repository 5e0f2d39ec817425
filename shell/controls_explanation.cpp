/*
 * Explains the race's three buttons before a single race. The screen is made of a title, a prompt,
 * a back button and one object that draws the three cards under a pulsing picture. That object
 * also watches for presses: one outside the back button starts the race, while one on it is left
 * for the button to handle.
 */
#include <array>

#include "platform/runtime/widgets.h"
#include "shell/buttons.h"
#include "shell/pulse.h"
#include "shell/screens.h"
#include "state/global.h"

namespace brimwald {
namespace {

struct Wording {
  std::string_view label;
  std::string_view advice;
};

// One column of the screen. Both of its texts are centred on `middle_x`, the label near the top
// and the advice below.
struct ControlCard {
  double middle_x;
  Color color;
  Wording english;
  Wording spanish;
};

constexpr std::array<ControlCard, 3> kCards = {{
    {138,
     kBlue,
     {"Run", "Tap again and again:#faster taps, faster feet!"},
     {"Corre", "Toca una y otra vez#para correr más rápido."}},
    {400, kRed, {"Attack", "Use the power-up#from the golden ball."}, {"Atacar", "Usa el poder#de la bola dorada."}},
    {662,
     kYellow,
     {"Jump", "Clear cacti, catch the ball.#Each jump uses energy."},
     {"Saltar", "Evita cactus, toma la bola.#Cada salto gasta energía."}},
}};

/// Names the race's three buttons, and starts the race at a tap.
class obj_explicacion final : public Instance {
 public:
  // The button must already exist, as its area is read in each end step.
  explicit obj_explicacion(Ref<Instance> back_button) : back_button_(std::move(back_button)) {}

  void on_create() override { show(Picture::spr_explicacion, global().by_language(0, 1)); }

  void on_end_step() override {
    // The back button acts on the release, which would never come if its press started the race.
    const bool going_back = runtime().input().touched(Touch::Pressed, back_button_->area());
    // A press on the back button is passed over, so the screen stays until the release that the
    // button waits for.
    if (touch_pressed_anywhere() && !going_back) go_to(Screen::rm_pista);
  }

  void on_draw(Canvas& canvas) override {
    for (const ControlCard& card : kCards) {
      const Wording wording = global().by_language(card.english, card.spanish);
      canvas.text(card.middle_x, 82, wording.label, {font_02, card.color, Align::Centre});
      canvas.text(card.middle_x, 338, wording.advice, {font_01, kBlack, Align::Centre});
    }
    // Drawn after the texts, so the picture lies over them.
    draw_self(canvas);
    // Set after the drawing, so the new opacity shows from the next draw. The pulse advances one
    // step per draw.
    alpha = pulse_.step();
  }

 private:
  Ref<Instance> back_button_;
  Pulse pulse_;
};

}  // namespace

void rm_explicacion(Runtime& runtime) {
  const int language = runtime.global().by_language(0, 1);
  runtime.layers[0].picture = Picture::bg_explicacion;
  runtime.spawn<Prop>(120, 4, "obj_titulo", Picture::spr_titulo_explicacion, language);
  runtime.spawn<Prop>(146, 408, "obj_toca_para_empezar", Picture::spr_toca_para_empezar, language);
  // The back button is spawned first, as the argument, and so is there when the explanation
  // receives it.
  runtime.spawn<obj_explicacion>(0, 0, runtime.spawn<obj_btn_atras>(8, 408));
}

}  // namespace brimwald
