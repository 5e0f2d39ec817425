/*
 * Builds the first two challenge screens, where a player picks a kind and then a background. Each
 * button writes its pick into `Global` before it changes the screen, so `desafio` is set when the
 * backgrounds appear and `d_bg` when the goal card does. The tick marks are worked out from the
 * flags in `Global` whenever the background screen is built, for the kind chosen just before.
 */
#include <array>

#include "modes/challenge/challenge.h"
#include "modes/challenge/screens.h"
#include "platform/runtime/widgets.h"
#include "shell/buttons.h"

namespace brimwald {
namespace {

constexpr std::array kKindButtons = {"obj_d_timetrial", "obj_d_cactus", "obj_d_misil"};
constexpr std::array<const char*, kChallengeBackgrounds> kBackgroundButtons = {
    "obj_d_can", "obj_d_usa", "obj_d_esp", "obj_d_ind", "obj_d_egi", "obj_d_nor", "obj_d_jap", "obj_d_chi"};

/// A picture that names the kinds has two frames for each, the English one first.
int frame_naming(const Global& global, int kind) { return 2 * kind + global.by_language(0, 1); }

/// The backgrounds stand in two columns of four.
Point in_grid(Point first, int background) {
  // Backgrounds count from 1, so the odd ones stand on the left. Background 4 gives column 1 and
  // row 1, which is 360 px to the right of `first` and 90 px below it.
  const int column = (background - 1) % 2;
  const int row = (background - 1) / 2;
  return {first.x + 360 * column, first.y + 90 * row};
}

/// Puts a tick mark ("palomita") on each background whose challenge of the chosen kind is done.
class obj_leer_palomitas final : public Instance {
 public:
  void on_create() override {
    // Without a valid kind, `number()` would give no usable index into the flags.
    if (!kind_index(global().desafio)) return;
    for (int background = 1; background <= kChallengeBackgrounds; ++background) {
      if (Challenge{global().desafio, background}.done_flag(global()) != 1) continue;
      const Point at = in_grid({350, 83}, background);
      spawn<Prop>(at.x, at.y, "obj_d_palomita", Picture::spr_d_palomita, 0, 1);
    }
  }
};

}  // namespace

void rm_d_desafio(Runtime& runtime) {
  const Global& global = runtime.global();
  runtime.layers[0].picture = Picture::bg_d_desafio;
  runtime.spawn<Prop>(160, 10, "obj_d_titulo", Picture::spr_d_titulo, global.by_language(0, 1));
  int index = 0;
  for (const char* button : kKindButtons) {
    // The kind is worked out here and kept in the lambda, because `index` has moved on by the time
    // the button is pressed. Buttons count from 0 and kinds from 1.
    const auto choose = [kind = static_cast<ChallengeKind>(index + 1)](Runtime& pressed_in) {
      pressed_in.global().desafio = kind;
      pressed_in.go_to(Screen::rm_d_bg);
    };
    runtime.spawn<Button>(38 + 246 * index, 88, button, Picture::spr_d_tipos, frame_naming(global, index), choose);
    ++index;
  }
  runtime.spawn<obj_btn_atras>(8, 408);
}

void rm_d_bg(Runtime& runtime) {
  const Global& global = runtime.global();
  runtime.layers[0].picture = Picture::bg_d_mapa;
  if (const auto index = kind_index(global.desafio)) {
    runtime.spawn<Prop>(160, 2, "obj_d_titulo", Picture::spr_d_titulo_tipo, frame_naming(global, *index));
  }
  runtime.spawn<Prop>(120, 436, "obj_d_premio", Picture::spr_d_premio, global.by_language(0, 1));
  for (int background = 1; background <= kChallengeBackgrounds; ++background) {
    // Captured by value, since the loop is long over when a press comes.
    const auto choose = [background](Runtime& pressed_in) {
      pressed_in.global().d_bg = background;
      pressed_in.go_to(Screen::rm_d_explicacion);
    };
    const Point at = in_grid({72, 72}, background);
    runtime.spawn<Button>(at.x, at.y, kBackgroundButtons.at(background - 1), Picture::spr_d_fondos, background - 1,
                          choose);
  }
  runtime.spawn<obj_leer_palomitas>(0, 0);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
