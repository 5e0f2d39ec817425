/*
 * Lets the player pick a cup. A tap on a card stores the cup, sets the round back to 1 and gives
 * the number of the cup's first race, all before the track opens, because the track finds its
 * settings by that number.
 */
#include "modes/cup/cups.h"
#include "modes/cup/screens.h"
#include "platform/runtime/widgets.h"
#include "shell/buttons.h"

namespace brimwald {
namespace {

/// A card with the cup's trophy and name.
class CupButton final : public Prop {
 public:
  explicit CupButton(const Cup& cup) : Prop(cup.button, Picture::spr_cp_copas, cup.button_frame), cup_(cup) {}

  void on_step() override {
    if (!touch_pressed_on_instance()) return;
    global().modo_copa = cup_.number;
    global().cp_ronda = 1;
    // Races are numbered on from cup to cup: cup 5 has entry 1, so it starts at 4 * 1 + 1, race 5.
    global().cp_pa = cup_.first_race();
    go_to(Screen::rm_cp_pista);
  }

  void on_draw(Canvas& canvas) override {
    draw_self(canvas);
    canvas.text(x + 62, y + 171, cup_.name(global()), {font_01, kBlack, Align::Centre});
  }

 private:
  // Not a copy, so the cup must outlive the button, as the entries of `kCupTable` do.
  const Cup& cup_;
};

}  // namespace

void rm_selec_copa(Runtime& runtime) {
  const Global& global = runtime.global();
  runtime.layers[0].picture = Picture::bg_cp_copas;
  runtime.spawn<Prop>(180, 8, "obj_cp_titulo", Picture::spr_cp_titulo, global.by_language(2, 3));
  runtime.spawn<Prop>(84, 410, "obj_cp_escala", Picture::spr_cp_escala, global.by_language(0, 1));
  // A flight of stairs, up to the hardest cup.
  for (const Cup& cup : kCupTable) runtime.spawn<CupButton>(13 + 130 * cup.entry(), 154 - 15 * cup.entry(), cup);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
