#include "race/power_ball.h"

#include <array>
#include <utility>

#include "race/bodies.h"
#include "state/global.h"

namespace brimwald {
namespace {

constexpr std::array<PowerUp, 8> kPowerUpOfFrame = {
    PowerUp::RedMissile,  PowerUp::Cactus,       PowerUp::GreenMissile,   PowerUp::Burst,
    PowerUp::BlueMissile, PowerUp::Invisibility, PowerUp::YellowMissiles, PowerUp::Lightning};

constexpr double kHidingHeight = 1000;
constexpr int kHidingSteps = 18;

}  // namespace

PowerUp obj_power_ball::power_up() const { return kPowerUpOfFrame.at(frame); }

void obj_power_ball::on_create() {
  z = kBallZ;
  box = {0, 0, 64, 64};
  contact = Contact::Touchable;
  animate(Picture::spr_power_ball);
}

void obj_power_ball::on_alarm(int /*alarm*/) { y += kHidingHeight; }

void obj_power_ball::on_step() {
  const double human_x = global().ins_rival[0]->x;
  if (x + 1500 < human_x) x = human_x + 1000;
}

// It hides only now, so that every racer who touched it in this step has had the gift.
void obj_power_ball::on_end_step() {
  if (!std::exchange(taken_, false)) return;
  y -= kHidingHeight;
  set_alarm(1, kHidingSteps);
}

}  // namespace brimwald
