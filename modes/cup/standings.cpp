/*
 * Shows the standings after each cup race on three pages and then moves on. A tap that is taken
 * hides the page, moves `momento` on and sets two alarms: one brings up the next page, the other
 * lets taps through again. The totals page fixes the player's place. The tap after it raises the
 * round and the race number and leads to the next race or, after the fourth, to the final result.
 */
#include <algorithm>
#include <string>

#include "modes/cup/cups.h"
#include "modes/cup/screens.h"
#include "state/records.h"
#include "state/screens.h"

namespace brimwald {
namespace {

using Table = std::array<CupColumn, kSlots>;

// By page, which is `momento` less 1.
constexpr std::array kEnglishHeadings = {"Race results", "Points won", "Cup standings"};
constexpr std::array kSpanishHeadings = {"Orden de llegada", "Puntos ganados", "Clasificación"};

// Sorts a copy and leaves the caller's table alone. The referee gives no place twice, so one key
// is enough.
Table by_place(Table table) {
  std::sort(table.begin(), table.end(), [](const CupColumn& a, const CupColumn& b) { return a.place < b.place; });
  return table;
}

/// Equal totals go to the lower slot, so the human wins every tie.
Table by_total(Table table) {
  // `std::sort` does not keep equal elements in order, so the slot has to be compared as well.
  std::sort(table.begin(), table.end(), [](const CupColumn& a, const CupColumn& b) {
    return a.total != b.total ? a.total > b.total : a.slot < b.slot;
  });
  return table;
}

/// After each race ("see points"): its places, their points and the cup's totals, a tap apart.
class obj_cp_ver_puntos final : public Instance {
 public:
  void on_create() override {
    // Clears the place from an earlier race until `rank` finds the new one.
    global().lugar_jugador = 0;
    host().stop_all_clips();
    host().play(Clip::sn_rock, 10, Repeat::Loop);
    // No tap counts for the first 24 steps, so one left over from the race does not turn the page.
    set_alarm(kUnlockAlarm, kLockSteps);
  }

  void on_alarm(int alarm) override {
    if (alarm == kUnlockAlarm) {
      transicion = true;
      return;
    }
    ver_cosas = true;
    // Runs 8 steps after the tap, well before the next tap can count at 24, so the place is known
    // before the screen is left.
    if (momento == Moment::Totals) rank();
  }

  void on_step() override {
    if (!transicion || !touch_pressed_anywhere()) return;
    // The page appears after 8 steps and can be tapped away after 24, so it is on view for at
    // least 16.
    set_alarm(kShowAlarm, 8);
    set_alarm(kUnlockAlarm, kLockSteps);
    momento = static_cast<Moment>(static_cast<int>(momento) + 1);
    transicion = false;
    ver_cosas = false;
    play(Clip::sn_seleccion);
    // `ver_cosas` is already false, which keeps `on_draw` from looking for a fourth heading.
    if (momento == Moment::Leaving) leave();
  }

  void on_draw(Canvas& canvas) override {
    if (!ver_cosas) return;
    const int page = static_cast<int>(momento) - 1;
    canvas.picture(Picture::spr_cp_result, page, 0, 0);
    canvas.text(400, 22, global().by_language(kEnglishHeadings, kSpanishHeadings).at(page),
                {font_02, kWhite, Align::Centre});
    draw_round(canvas);
    // The points page keeps the order of arrival; only the totals reorder the columns.
    const Table shown = momento == Moment::Totals ? by_total(global().cp_datos) : by_place(global().cp_datos);
    for (int k = 0; k < kSlots; ++k) draw_column(canvas, 100 * k, shown[k]);
    if (transicion) canvas.picture(Picture::spr_cp_seguir, 0, 728, 12);
  }

 private:
  enum class Moment { Places = 1, Points = 2, Totals = 3, Leaving = 4 };

  static constexpr int kUnlockAlarm = 0;
  static constexpr int kShowAlarm = 1;
  static constexpr int kLockSteps = 24;

  // The table itself stays in slot order for the next race. Only the podium needs it ranked.
  void rank() const {
    Global& g = global();
    const Table ranked = by_total(g.cp_datos);
    for (int k = 0; k < kSlots; ++k) {
      // Slot 0 is the human. `k` counts from 0 and places from 1.
      if (ranked[k].slot == 0) g.lugar_jugador = k + 1;
    }
    // `CupReferee` adds points by slot index, so a table ranked any earlier would credit them to
    // the wrong racers.
    if (g.cp_ronda >= kRounds) g.cp_datos = ranked;
  }

  // Round and race number rise together. After round 4 of the second cup, race 8, they are 5 and
  // 9; as 5 is more than `kRounds`, the final result follows.
  void leave() const {
    ++global().cp_ronda;
    ++global().cp_pa;
    host().stop_all_clips();
    go_to(global().cp_ronda <= kRounds ? Screen::rm_cp_pista : Screen::rm_cp_res_final);
  }

  void draw_round(Canvas& canvas) const {
    const Global& g = global();
    const Cup& cup = current_cup(g);
    const std::string round = g.by_language("Race ", "Carrera ") + std::to_string(g.cp_ronda) +
                              g.by_language(" of ", " de ") + std::to_string(kRounds);
    canvas.text(618, 104, cup.name(g), {font_02, kYellow, Align::Centre});
    canvas.text(618, 140, round, {font_01, kWhite, Align::Centre});
    // The frames go by metal and then by cup, so this is the cup's golden trophy, whatever the
    // player's standing.
    canvas.picture(Picture::spr_trofeos, cup.entry() + kCups * static_cast<int>(Medal::Gold), 714, 92,
                   {.xscale = 0.6, .yscale = 0.6});
  }

  void draw_column(Canvas& canvas, double left, const CupColumn& column) const {
    if (column.slot == 0) canvas.picture(Picture::spr_cp_jugador, global().by_language(0, 1), left, 262);
    canvas.picture(Picture::spr_caras_result, column.personaje - 1, left + 9.5, 273);
    if (momento == Moment::Points) canvas.text(left + 20, 360, '+' + std::to_string(column.points), {font_02});
    if (momento == Moment::Totals) canvas.text(left + 35, 360, std::to_string(column.total), {font_02});
  }

  Moment momento = Moment::Places;
  bool transicion = false;  ///< A tap is taken.
  bool ver_cosas = true;    ///< The moment's picture is on show.
};

}  // namespace

void rm_cp_res_parciales(Runtime& runtime) {
  runtime.layers[0].picture = Picture::bg_cp_estadio;
  runtime.spawn<obj_cp_ver_puntos>(0, 0);
}

}  // namespace brimwald
