/*
 * Reads the human's x after the bodies have moved and derives view, scenery and buttons from it: a
 * human at 220 gives view 0.
 */
#include "race/camera.h"

#include "race/bodies.h"
#include "race/character.h"
#include "race/scenery.h"

namespace brimwald {

void obj_control_y_cam::on_create() {
  end_step_turn = kCameraTurn;
  for (const double taunt_x : {3555, 7055, 9700}) spawn<obj_voz_burla>(taunt_x, 400);
}

void obj_control_y_cam::on_end_step() {
  const double human_x = global().ins_rival[0]->x;
  runtime().view_x = human_x - kStartX;
  scroll_scenery(runtime(), human_x);
  buttons_.place_in_view(runtime().view_x);
}

}  // namespace brimwald
