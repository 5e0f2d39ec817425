/*
 * Makes the back and skip buttons, which play the same clip and then change screen.
 */
#include "shell/buttons.h"

#include "platform/runtime/widgets.h"
#include "state/global.h"

namespace brimwald {
namespace {

constexpr int kOverAll = 1000;

}  // namespace

void obj_btn_atras::on_create() {
  z = kOverAll;
  show(Picture::spr_atras);
}

void obj_btn_atras::on_release() {
  play(Clip::sn_atras);
  go_to(Screen::rm_menu_principal);
  host().stop(Clip::sn_premiacion);  // The podium's fanfare would clash with the menu music.
}

void add_skip_button(Runtime& runtime, const char* kind, Screen to) {
  // `to` is captured by value because the button calls this long after the function has returned.
  const auto skip = [to](Runtime& pressed_in) {
    pressed_in.play(Clip::sn_atras);
    pressed_in.go_to(to);
  };
  // Frame 0 is the English picture, 1 the Spanish.
  runtime.spawn<Button>(638, 12, kind, Picture::spr_skip, runtime.global().by_language(0, 1), skip)->z = kOverAll;
}

}  // namespace brimwald
