/*
 * Builds the statistics screen from the records in Global, which it only reads. The trophies are
 * spawned once, as separate props, when obj_estadisticas is created, whereas the rank, the points
 * and the times are looked up again at each drawing. The screen sets no layer picture of its own.
 */
#include <algorithm>
#include <array>

#include "platform/runtime/widgets.h"
#include "shell/advertisements.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "state/race_time.h"
#include "state/records.h"

namespace brimwald {
namespace {

/// By entry of `copas_logradas`, from the easiest cup to the hardest.
constexpr std::array<const char*, kCups> kTrophies = {"obj_carrillera_est", "obj_sombrero_est", "obj_panuelo_est",
                                                      "obj_estandarte_est", "obj_aguila_est",   "obj_penacho_est"};

constexpr TextStyle kHeading{font_02, kBlack, Align::Centre};
constexpr TextStyle kValue{font_01, kRed};

/// The trophy room: medals, the best adventure and the best times.
class obj_estadisticas final : public Instance {
 public:
  void on_create() override {
    show(Picture::spr_selec_copa_char, global().by_language(4, 5));
    for (int entry = 0; entry < kCups; ++entry) {
      const int medal = static_cast<int>(medal_of(global().copas_logradas.at(entry)));
      // The sheet holds one run of kCups trophies for each medal value. With six cups, entry 2 and
      // a medal of value 1 give frame 2 + 6 * 1 = 8, at x = 152 + 208 = 360.
      spawn<Prop>(152 + 104 * entry, 90, kTrophies.at(entry), Picture::spr_trofeos, entry + kCups * medal);
    }
  }

  void on_draw(Canvas& canvas) override {
    const Global& g = global();
    draw_self(canvas);
    canvas.text(85, 172, g.by_language("Cups", "Copas"), kHeading);

    // The rank is worked out from the best adventure's points, not taken from the stored
    // `d_ranking` that the main menu uses.
    canvas.picture(Picture::spr_ranks, rank_of(g.d_pts_av), 32, 250);
    canvas.text(304, 276, g.by_language("Current Rank:", "Rank Actual:"), kHeading);
    canvas.text(194, 333, g.by_language("Best adventure:", "Mejor Aventura:"));
    canvas.text(338, 333, std::to_string(whole_number(g.d_pts_av)) + " pts.", kValue);

    canvas.text(620, 257, g.by_language("Single Race", "Carrera Rápida"), kHeading);
    draw_time(canvas, 297, g.by_language("Easy:", "Fácil:"), g.d_facil);
    draw_time(canvas, 325, g.by_language("Medium:", "Normal:"), g.d_normal);
    draw_time(canvas, 353, g.by_language("Hard:", "Difícil:"), g.d_dificil);
  }

 private:
  static void draw_time(Canvas& canvas, double top, const char* label, double record) {
    canvas.text(572, top, label);
    // Records are in hundredths of a second, so 6150 stands for 61.5 seconds. A negative record is
    // shown as a time of 0.
    canvas.text(668, top, RaceTime::from_hundredths(std::max(0, whole_number(record))).text(), kValue);
  }
};

}  // namespace

void rm_estadisticas(Runtime& runtime) {
  runtime.spawn<obj_estadisticas>(0, 0);
  runtime.spawn<obj_btn_atras>(8, 408);
  add_banner(runtime, Advertising::BannerType::Standard);
}

}  // namespace brimwald
