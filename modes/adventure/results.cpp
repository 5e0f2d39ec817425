// What follows a race: a level won, a level lost, and the end of the run.

#include <optional>
#include <string>

#include "modes/adventure/levels.h"
#include "modes/adventure/screens.h"
#include "race/outcome.h"
#include "state/race_time.h"
#include "state/records.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr int kPointsPerLifeLeft = 100;

std::string points(int amount) { return std::to_string(amount) + " pts."; }

class obj_av_resultados final : public WonScreen {
 public:
  // The life is credited as the screen opens, once for each level won, and not when the player
  // leaves.
  void on_create() override {
    WonScreen::on_create();
    ++global().av_vidas;
  }

  void on_draw(Canvas& canvas) override {
    constexpr double kLeft = 548;
    const Global& g = global();
    // Only the adventure's two racers are drawn as winner; any other character number takes the
    // second branch.
    if (g.w_personaje == kOquessa || g.w_personaje == kKelvaro) {
      draw_winner(canvas);
    } else {
      draw_between_bars(canvas, std::nullopt);
    }
    canvas.picture(Picture::spr_base_resultados, 0, 0, 0);
    canvas.text(520, 100, g.by_language("Results", "Resultados"), {font_02, kWhite});
    canvas.text(kLeft, 168, g.by_language("Time: ", "Tiempo: ") + RaceTime::on_clock(g).text(), {font_01, kWhite});
    canvas.text(kLeft, 216, g.by_language("Perfect: ", "Perfecto: ") + points(g.av_bonus), {font_01, kWhite});
    canvas.text(kLeft, 264, g.by_language("Life: ", "Vida: ") + points(g.av_pc), {font_01, kWhite});
    // The total of the run so far. It includes the points won or lost on time, which have no line
    // of their own, so the lines above need not add up to what the level brought.
    canvas.text(kLeft, 328, g.by_language("Score: ", "Puntos: ") + points(g.av_puntos), {font_01, kYellow});
  }

 private:
  // The number goes up before it is compared: after level 32 it is 33 and the next card opens,
  // after level 33 it is 34 and the run ends. A second call would skip a level.
  void leave() override { go_to(++global().av_nivel <= kLevels ? Screen::rm_av_titulos : Screen::rm_av_final); }
};

class obj_av_continue final : public LostScreen {
 public:
  // The life is taken here so that the drawing and the choice of the next screen both see the
  // reduced count.
  void on_create() override {
    LostScreen::on_create();
    --global().av_vidas;
    ++global().av_oportunidades;
  }

  void on_draw(Canvas& canvas) override {
    LostScreen::on_draw(canvas);
    canvas.picture(Picture::spr_av_vidas, 0, 323, 410);
    canvas.text(350, 400, global().by_language("Lives: ", "Oportunidades: ") + std::to_string(global().av_vidas),
                {font_01, kWhite});
  }

 private:
  // While lives remain the same level comes again, because a loss leaves av_nivel alone.
  void leave() override { go_to(global().av_vidas > 0 ? Screen::rm_av_titulos : Screen::rm_av_final); }
};

/// The end of the run, be it won or out of lives.
class obj_av_fin final : public Instance {
 public:
  void on_create() override {
    Global& g = global();
    // A run that was lost arrives here with no lives, so lives left mean that the final was won.
    if (g.av_vidas > 0) play(g.by_language(Clip::sn_f_adventure, Clip::sn_f_aventura));
    rank = g.av_puntos + bonus();
    rank_letra = rank_of(rank);
    // Saved first: the game may be closed while the message waits.
    const auto better = [&] { return rank > g.d_pts_av; };
    // The comparison is strict, so a score equal to the stored one is not better. When
    // save_records returns false, no message is shown.
    if (!save_records(host(), g, {{g.d_ranking, 1.0 * rank_letra}, {g.d_pts_av, 1.0 * rank}}, better)) return;
    runtime().show_message("Nuevo Record: " + points(rank));
  }

  void on_step() override {
    if (touch_pressed_anywhere()) go_to(Screen::rm_creditos);
  }

  void on_draw(Canvas& canvas) override {
    const Global& g = global();
    // Labels start at x 112 and values end at x 452, which lines the numbers up on their right
    // edge.
    const auto line = [&](double top, const char* english, const char* spanish, const std::string& value, Color color) {
      canvas.text(112, top, g.by_language(english, spanish), {font_01, color});
      canvas.text(452, top, value, {font_01, color, Align::Right});
    };
    canvas.text(266, 64, g.by_language("Results:", "Resultados:"), {font_02, kWhite, Align::Centre});
    line(151, "Earned points:", "Puntos conseguidos:", points(g.av_puntos), kWhite);
    line(207, "Lives used:", "Oportunidades utilizadas:", std::to_string(g.av_oportunidades), kWhite);
    line(263, "Bonus:", "Bonus:", points(bonus()), kWhite);
    line(345, "Final Score:", "Puntuacion total:", points(rank), kYellow);
    canvas.picture(Picture::spr_ranks, rank_letra, 580, 62);
  }

 private:
  // Three lives left are worth 300 points. This is worked out anew at each call, so av_vidas must
  // not change while the screen is open, or the bonus shown would no longer fit the final score.
  int bonus() const { return kPointsPerLifeLeft * global().av_vidas; }

  int rank = 0;        ///< The final score.
  int rank_letra = 0;  ///< Its rank letter, 0 to 4.
};

}  // namespace

void rm_av_resultados(Runtime& runtime) { runtime.spawn<obj_av_resultados>(0, 0); }

void rm_av_continue(Runtime& runtime) { runtime.spawn<obj_av_continue>(0, 0); }

// After a win in the final av_nivel is 34, which still gives the final's land; after a loss the
// land is that of the level lost.
void rm_av_final(Runtime& runtime) {
  show_current_land(runtime);
  runtime.layers[3].picture = Picture::spr_av_final;
  runtime.spawn<obj_av_fin>(0, 0);
}

}  // namespace brimwald
