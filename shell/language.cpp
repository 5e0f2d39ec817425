/*
 * Builds the choice between English and Spanish. Opening the screen also starts the jingle and
 * loads the records into Global; a press then stores the language there and goes on to the intro.
 */
#include "platform/runtime/widgets.h"
#include "shell/screens.h"
#include "state/records.h"
#include "state/screens.h"
#include "textbox/text_box.h"

namespace brimwald {
namespace {

/// Plays the opening jingle and reads the progress file, once for each start of the game.
class obj_leer_records final : public Instance {
 public:
  void on_create() override {
    play(Clip::sn_street_racers);
    load_records(host(), global());
  }
};

void add_language_button(Runtime& runtime, double x, const char* kind, Language language) {
  // The language doubles as the frame number, so the enum must match the sheet. It is captured by
  // value because the press comes after this call has returned.
  runtime.spawn<Button>(x, 240, kind, Picture::spr_idioma, static_cast<int>(language), [language](Runtime& pressed_in) {
    pressed_in.global().idioma = language;
    pressed_in.play(Clip::sn_seleccion);
    pressed_in.go_to(Screen::rm_intro);
  });
}

}  // namespace

void rm_idioma(Runtime& runtime) {
  runtime.layers[0].picture = Picture::spr_fondo_idioma;
  runtime.spawn<obj_leer_records>(0, 0);
  runtime.spawn<obj_LOADTEST>(0, 0);
  add_language_button(runtime, 100, "obj_btn_eng", Language::English);
  add_language_button(runtime, 420, "obj_btn_esp", Language::Spanish);
}

}  // namespace brimwald
