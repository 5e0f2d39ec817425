/*
 * Builds the screen where the player chooses a racer. The choice lives in `personaje` of Global,
 * which obj_cuadro_pers sets as it moves its frame; a press on an unlocked RacerButton updates
 * that frame and the portrait together. The confirm button then reads the mode from Global to
 * decide which screen follows. Character numbers run from 1, while tables and frames run from 0,
 * hence the many subtractions of 1.
 */
#include <array>

#include "platform/runtime/widgets.h"
#include "race/roster.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "state/records.h"

namespace brimwald {
namespace {

// Must be a racer who needs no unlocking, because choose() does not check. Numbers 7 and 8
// qualify.
constexpr int kFirstChoice = 8;
constexpr int kFirstChallengeRacer = 9;

struct ButtonRow {
  std::string_view kind;
  Point place;
};

/// By character number, from 1.
constexpr std::array<ButtonRow, kRacers> kButtons = {{
    {"obj_btn_yaxt", {40, 239}},
    {"obj_btn_borq", {165, 239}},
    {"obj_btn_pazm", {290, 132}},
    {"obj_btn_kadr", {415, 132}},
    {"obj_btn_jove", {290, 346}},
    {"obj_btn_rusmel", {415, 346}},
    {"obj_btn_oque", {165, 23}},
    {"obj_btn_kelv", {40, 23}},
    {"obj_btn_dwen", {290, 23}},
    {"obj_btn_harv", {415, 23}},
    {"obj_btn_isqu", {40, 132}},
    {"obj_btn_maku", {165, 132}},
    {"obj_btn_urze", {290, 239}},
    {"obj_btn_wend", {415, 239}},
    {"obj_btn_samu", {40, 346}},
    {"obj_btn_pimb", {165, 346}},
}};

/// Racers 1 to 6 are won with gold in the cup of their number, and 9 to 16 with all three challenges of one background.
bool unlocked(const Global& global, int personaje) {
  // The cups are stored from the easiest to the hardest and the numbers run the other way: with
  // six cups, racer 1 needs entry 5 and racer 6 needs entry 0.
  if (personaje <= kCups) return medal_of(global.copas_logradas.at(kCups - personaje)) == Medal::Gold;
  if (personaje < kFirstChallengeRacer) return true;
  double done = 0;
  // The challenges of one background lie kChallengeBackgrounds entries apart. With 8 backgrounds
  // and 24 challenges, racer 10 needs entries 1, 9 and 17.
  for (int i = personaje - kFirstChallengeRacer; i < kChallenges; i += kChallengeBackgrounds) {
    done += global.d_palomita.at(i);
  }
  return done >= 3;
}

/// Silences whichever racer is still answering an earlier choice.
void scr_stopvoice_sel_pers(Host& host) {
  for (const Racer& racer : roster()) {
    for (const Line& line : racer.selects) {
      // Both languages are searched, so this does not depend on the one now set.
      for (const Clip clip : {line.english, line.spanish}) {
        if (host.is_playing(clip)) host.stop(clip);
      }
    }
  }
}

/// The chosen racer's name and portrait.
class obj_sel_personaje final : public Instance {
 public:
  void on_create() override { show(Picture::spr_sel_personaje, kFirstChoice - 1); }

  void on_draw(Canvas& canvas) override {
    // The portrait's frame is also the index into the roster, so the sheet and the roster must
    // share one order.
    canvas.text(x + 125, y - 60, roster()[frame].name(global().idioma), {font_02, kWhite, Align::Centre});
    draw_self(canvas);
  }
};

/// The frame round the chosen racer's button.
class obj_cuadro_pers final : public Instance {
 public:
  void on_create() override {
    z = 1;
    show(Picture::spr_cuadro_pers);
    // Gives the screen a valid choice from the start, in place of the 0 set by the main menu, and
    // moves the frame from where it was spawned.
    choose(kFirstChoice);
  }

  void choose(int personaje) {
    global().personaje = personaje;
    x = kButtons.at(personaje - 1).place.x;
    y = kButtons.at(personaje - 1).place.y;
  }
};

class RacerButton final : public Instance {
 public:
  explicit RacerButton(int personaje) : personaje_(personaje) {}

  std::string_view kind() const override { return kButtons.at(personaje_ - 1).kind; }

  void on_create() override {
    show(unlocked(global(), personaje_) ? Picture::spr_pers_boton : Picture::spr_pers_secreto, personaje_ - 1);
  }

  void on_press() override {
    if (!unlocked(global(), personaje_)) {
      // A locked racer leaves the earlier choice, its frame and its portrait as they were.
      play(Clip::sn_no);
      return;
    }
    // Has to come before the new line is played, or it would silence that one too.
    scr_stopvoice_sel_pers(host());
    // A draw below 1 out of 2 takes the first line, any other the second, so the two are equally
    // likely.
    play(find_racer(personaje_)->selects.at(random().real(2) < 1 ? 0 : 1).in(global().idioma));
    runtime().with<obj_cuadro_pers>([this](obj_cuadro_pers& cursor) { cursor.choose(personaje_); });
    runtime().with<obj_sel_personaje>([this](Instance& portrait) { portrait.frame = personaje_ - 1; });
  }

 private:
  int personaje_;
};

/// The cups are asked for first, because `desafio` may be left over from an earlier challenge.
void go_on_to_mode(Runtime& runtime) {
  const Global& global = runtime.global();
  if (global.modo_copa == 1) {
    runtime.go_to(Screen::rm_selec_copa);
  } else if (global.modo_copa == 0) {
    runtime.go_to(global.desafio == ChallengeKind::None ? Screen::rm_selec_pista : Screen::rm_d_desafio);
  }
}

}  // namespace

void rm_selec_personaje(Runtime& runtime) {
  runtime.layers[0].picture = Picture::bg_selec_personaje;
  for (int personaje = 1; personaje <= kRacers; ++personaje) {
    const Point place = kButtons.at(personaje - 1).place;
    runtime.spawn<RacerButton>(place.x, place.y, personaje);
  }
  runtime.spawn<Prop>(34, 450, "obj_como_desbloquear", Picture::spr_como_desbloquear,
                      runtime.global().by_language(0, 1));
  // The position does not matter, as on_create moves it to the first choice.
  runtime.spawn<obj_cuadro_pers>(0, 0);
  runtime.spawn<obj_sel_personaje>(543, 80);
  runtime.spawn<Button>(616, 400, "obj_pers_ok", Picture::spr_btn_confirmar, 0, go_on_to_mode);
  runtime.spawn<obj_btn_atras>(544, 408);
}

}  // namespace brimwald
