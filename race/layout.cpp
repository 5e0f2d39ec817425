/*
 * Fills a race's track from its layout: power balls at y 100, cacti at y 300 and, if asked for,
 * the finish banner.
 */
#include "race/layout.h"

#include "platform/runtime/widgets.h"
#include "race/hazards.h"
#include "race/power_ball.h"
#include "state/global.h"

namespace brimwald {

void TrackLayout::on_create() {
  // Each spawn overwrites the reference, so after the loop it names the last ball, the one set
  // moving below.
  for (const double ball_x : layout_.balls) global().power_ball = spawn<obj_power_ball>(ball_x, 100);
  if (global().power_ball) global().power_ball->hspeed = layout_.ball_speed;
  if (layout_.makes_banner) put_up_finish_banner(runtime());
  for (const double cactus_x : layout_.cacti) spawn<obj_nopal>(cactus_x, 300);
}

void put_up_finish_banner(Runtime& runtime) {
  constexpr Point kAt = {10350, 328};
  runtime.global().ins_meta = runtime.spawn<Prop>(kAt.x, kAt.y, "obj_meta", Picture::spr_meta, 0, kBannerZ);
  runtime.spawn<Prop>(kAt.x, kAt.y, "near_finish_post", Picture::spr_meta, 1, kNearPostZ);
}

}  // namespace brimwald
