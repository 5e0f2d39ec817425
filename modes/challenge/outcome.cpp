/*
 * Shows how a challenge ended, with one screen for a win and one for a loss. Both extend a shared
 * base screen and override `leave`, so they lead back to the choice of kind. The win screen reads
 * the time and the kind from `Global`, which must still hold the values of the race just run.
 */
#include "race/outcome.h"

#include <array>

#include "modes/challenge/challenge.h"
#include "modes/challenge/screens.h"
#include "state/race_time.h"
#include "state/screens.h"

namespace brimwald {
namespace {

using KindNames = std::array<std::string_view, 3>;
constexpr KindNames kEnglishKinds = {"Time trial", "The invisible rival", "The Big Boss"};
constexpr KindNames kSpanishKinds = {"Contrarreloj", "El rival invisible", "El Gran Jefe"};

/// Won.
class obj_d_resultados final : public WonScreen {
 public:
  void on_create() override {
    // The override replaces the base class's own set-up, so it has to be called by hand.
    WonScreen::on_create();
    play_victory_clip();
  }

  void on_draw(Canvas& canvas) override {
    const Global& g = global();
    // The winner comes first, so that the bars and the texts lie on top.
    draw_winner(canvas);
    canvas.picture(Picture::spr_result_3barras, 0, 0, 0);
    canvas.text(520, 168, g.by_language("Time:  ", "Tiempo:  ") + RaceTime::on_clock(g).text(), {font_01, kWhite});
    if (const auto index = kind_index(g.desafio)) {
      canvas.text(520, 216, g.by_language(kEnglishKinds, kSpanishKinds).at(*index), {font_01, kWhite});
    }
    canvas.text(520, 100, g.by_language("You Win", "¡Haz Ganado!"), {font_02, kWhite});
  }

  void on_room_end() override { host().play(Clip::sn_menus, 10, Repeat::Loop); }

 private:
  void leave() override { go_to(Screen::rm_d_desafio); }
};

/// Lost. It starts no music, so the menus stay silent until the next countdown.
class obj_d_continue final : public LostScreen {
 public:
  void on_draw(Canvas& canvas) override {
    LostScreen::on_draw(canvas);
    canvas.text(350, 400, global().by_language("You lose.", "Has Perdido."), {font_01, kWhite});
  }

 private:
  void leave() override { go_to(Screen::rm_d_desafio); }
};

}  // namespace

void rm_d_resultados(Runtime& runtime) { runtime.spawn<obj_d_resultados>(0, 0); }

void rm_d_continue(Runtime& runtime) { runtime.spawn<obj_d_continue>(0, 0); }

}  // namespace brimwald
