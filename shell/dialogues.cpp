/*
 * Opens the two dialogue screens, the welcome and the how-to-play one, each over its own backdrop
 * and with a skip button to the main menu.
 */
#include "platform/runtime/widgets.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "state/global.h"
#include "textbox/text_box.h"

namespace brimwald {
namespace {

void open_skippable(Runtime& runtime, Picture backdrop, Dialogue dialogue) {
  runtime.layers[0].picture = backdrop;
  open_dialogue(runtime, dialogue);
  add_skip_button(runtime, "obj_btn_skip", Screen::rm_menu_principal);
}

}  // namespace

void rm_primera_vez(Runtime& runtime) { open_skippable(runtime, Picture::spr_bienvenida, Dialogue::Welcome); }

void rm_como_jugar(Runtime& runtime) {
  open_skippable(runtime, Picture::spr_como_jugar, Dialogue::HowToPlay);
  // The frame follows the language, so the sheet needs English at 0 and Spanish at 1.
  runtime.spawn<Prop>(0, 0, "obj_como_jugar_textos", Picture::spr_como_jugar_textos,
                      runtime.global().by_language(0, 1));
}

}  // namespace brimwald
