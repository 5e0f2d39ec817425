/*
 * Shows the human's speed, energy and power-up, the clock and the place. The digits and the place
 * are props on the track, which update shifts along with the human, while draw paints the panel
 * directly on the view. create must run before update, which uses the digit props unchecked.
 */
#include "race/hud.h"

#include <algorithm>

#include "platform/runtime/widgets.h"
#include "state/race_time.h"

namespace brimwald {
namespace {

constexpr Box kSpeedBar{87, 11, 362, 35};
constexpr Box kEnergyBar{87, 37, 237, 49};
constexpr int kHighestNumber = 99;

/// The bars are painted full on the panel; this hides the part above the value.
void cover(Canvas& view, Picture picture, Box bar, double share) {
  // Moves the left edge only: at a share of 0.5, the energy bar's cover runs from 162 to 237.
  bar.left += (bar.right - bar.left) * share;
  view.stretched(picture, 0, bar);
}

}  // namespace

void Hud::load_ahead(Runtime& runtime) {
  using enum Picture;
  for (const Picture picture : {spr_cuadro_carrera, spr_barra_velocidad, spr_barra_energia, spr_cara_personaje,
                                spr_iconos, spr_signos, spr_numeros, spr_1234}) {
    runtime.load_ahead(picture);
  }
}

void Hud::create(Runtime& runtime, bool with_place) {
  const auto digits = [&](double x) {
    return runtime.spawn<Prop>(x, 10, "obj_numeros", Picture::spr_numeros, 0, kHudZ);
  };
  mins = digits(500);
  segs = digits(550);
  frms = digits(600);
  // Stays empty in a race without rivals, which update checks for.
  if (with_place) lugar = runtime.spawn<Prop>(730, 10, "obj_1234", Picture::spr_1234, 0, kHudZ);
}

void Hud::update(const Global& global, int place) {
  // Offsets count from the human, who is 220 into the view: 280 puts the minutes at 500, as in
  // create.
  const auto set = [human_x = global.ins_rival[0]->x](Instance& piece, int frame, double offset) {
    piece.frame = frame;
    piece.x = human_x + offset;
  };
  const RaceTime time = RaceTime::on_clock(global);
  set(*mins, std::min(time.minutes, kHighestNumber), 280);
  set(*segs, time.seconds, 330);
  set(*frms, time.hundredths, 380);
  if (lugar) set(*lugar, place, 500);
}

void Hud::draw(Canvas view, const RacerBody& human) {
  // Order matters: the covers go over frame 1 of the panel, and frame 0 over the covers and the
  // face.
  view.picture(Picture::spr_cuadro_carrera, 1, 5, 5);
  cover(view, Picture::spr_barra_velocidad, kSpeedBar, human.hspeed / kTopSpeed);
  cover(view, Picture::spr_barra_energia, kEnergyBar, human.energia / kFullEnergy);
  view.picture(Picture::spr_cara_personaje, human.personaje - 1, 5, 5);
  view.picture(Picture::spr_cuadro_carrera, 0, 5, 5);
  view.picture(Picture::spr_iconos, static_cast<int>(human.powerup), 92, 52);
  view.picture(Picture::spr_signos, 0, 543, 10);
}

}  // namespace brimwald
