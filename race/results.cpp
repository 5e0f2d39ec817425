/*
 * Shows how a single race ended, then returns to the main menu at a tap. `recordnuevo` decides
 * what is drawn: while it holds a difficulty the record banner is up, and once the banner alarm
 * clears it the results take over. The base class's own alarm unlocks the taps.
 */
#include <array>

#include "race/outcome.h"
#include "race/screens.h"
#include "state/race_time.h"
#include "state/screens.h"

namespace brimwald {
namespace {

/// By difficulty.
using DifficultyLines = std::array<std::string_view, 4>;
// Entry 0 is blank so that easy, medium and hard sit at 1, 2 and 3.
constexpr DifficultyLines kEnglishLines = {"", "Difficulty: Easy", "Difficulty: Medium", "Difficulty: Hard"};
constexpr DifficultyLines kSpanishLines = {"", "Dificultad: Fácil", "Dificultad: Normal", "Dificultad: Difícil"};

/// The single race's results, after two seconds of banner if it set a best time.
class obj_resultados final : public OutcomeScreen {
 public:
  void on_create() override {
    // Goes before the clips, since it stops whatever is playing.
    OutcomeScreen::on_create();
    play(Clip::sn_victory);
    if (new_record()) play(global().by_language(Clip::sn_f_newrecord, Clip::sn_f_nuevorecord));
    // Shorter than the 36 steps for which taps are locked, so the results are up for 12 steps
    // before a tap can leave. Without a record the alarm changes nothing.
    set_alarm(kBannerAlarm, 24);
    play_victory_clip();
  }

  void on_alarm(int alarm) override {
    // The base needs to see its own alarm here, or taps would never unlock.
    OutcomeScreen::on_alarm(alarm);
    if (alarm == kBannerAlarm) global().recordnuevo = Difficulty::None;
  }

  void on_draw(Canvas& canvas) override {
    if (new_record()) {
      draw_banner(canvas);
    } else {
      draw_results(canvas);
    }
  }

  // The screen silenced the menu music when it opened, so it is started again on the way out.
  void on_room_end() override { host().play(Clip::sn_menus, 10, Repeat::Loop); }

 private:
  static constexpr int kBannerAlarm = 1;

  void leave() override { go_to(Screen::rm_menu_principal); }
  bool new_record() const { return global().recordnuevo != Difficulty::None; }

  void draw_banner(Canvas& canvas) const {
    canvas.picture(Picture::spr_new_record, 0, 0, 0);
    canvas.text(400, 196, global().by_language("NEW RECORD", "NUEVO RECORD"), {font_02, kBlue, Align::Centre});
    canvas.text(400, 246, "Tiempo: " + RaceTime::on_clock(global()).text(": "), {font_02, kBlack, Align::Centre});
  }

  void draw_results(Canvas& canvas) const {
    const Global& g = global();
    // The winner's picture goes first because the panel and the texts lie over it.
    draw_winner(canvas);
    canvas.picture(Picture::spr_result_3barras, 0, 0, 0);
    canvas.text(520, 168, g.by_language("Time:    ", "Tiempo:  ") + RaceTime::on_clock(g).text(), {font_01, kWhite});
    canvas.text(520, 216, g.by_language(kEnglishLines, kSpanishLines).at(static_cast<std::size_t>(g.dificultad)),
                {font_01, kWhite});
    canvas.text(520, 100, g.by_language("Results", "Resultados"), {font_02, kWhite});
  }
};

}  // namespace

void rm_resultados(Runtime& runtime) { runtime.spawn<obj_resultados>(0, 0); }

}  // namespace brimwald
