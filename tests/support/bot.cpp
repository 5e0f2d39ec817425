#include "tests/support/bot.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/runtime/step_clock.h"

namespace brimwald {
namespace {

constexpr Point kRunButton{65, 420};
constexpr Point kPowerUpButton{580, 445};
constexpr Point kJumpButton{710, 445};
/// Where the front of the human's racer is in the view.
constexpr double kNose = 365;
constexpr double kBestLead = 4.5;
constexpr int kLongestRace = 600 * kStepsPerSecond;

}  // namespace

Bot::Bot(Player& player, double taps_per_second, std::uint64_t seed)
    : player_(player), taps_per_step_(taps_per_second / kStepsPerSecond), random_(seed), lead_(pick_lead()) {}

// A bell curve with a deviation of 0.7 steps, which is 60 ms.
double Bot::pick_lead() { return kBestLead - 2.1 + random_.real(1.4) + random_.real(1.4) + random_.real(1.4); }

double Bot::speed() const {
  const auto cover = player_.drawn(Picture::spr_barra_velocidad);
  return cover.empty() ? kTopSpeed : (cover.front().at.x - 87) / 275 * kTopSpeed;
}

double Bot::steps_to_obstacle(bool with_ball) const {
  double nearest = std::numeric_limits<double>::infinity();
  const auto watch = [&](Picture picture, double front, double own_speed) {
    for (const Draw& draw : player_.drawn(picture)) {
      if (draw.at.y < 0) continue;  // A ball that has been taken waits above the view.
      const double gap = draw.at.x + front - kNose;
      if (gap > -kTopSpeed) nearest = std::min(nearest, gap / (std::max(speed(), 1.0) + own_speed));
    }
  };
  watch(Picture::spr_nopal, 25, 0);
  watch(Picture::spr_misil_Ve, 0, 30);
  if (with_ball) watch(Picture::spr_power_ball, 0, 5);
  return nearest;
}

void Bot::touch(Point at) {
  player_.input().press(++finger_, at);
  player_.input().release(finger_, at);
}

void Bot::step() {
  const auto held = player_.drawn(Picture::spr_iconos);
  if (!held.empty()) {  // No HUD, no race yet.
    taps_due_ += taps_per_step_ * (0.7 + random_.real(0.6));
    if (taps_due_ >= 1) {
      taps_due_ -= 1;
      touch(kRunButton);
    }
    // The racer leaves the ground one step after the touch.
    const bool empty_handed = held.front().frame == 0;
    if (steps_to_obstacle(goes_for_ball_ && empty_handed) <= lead_ + 0.5) {
      touch(kJumpButton);
      lead_ = pick_lead();
    } else if (!empty_handed && random_.integer(5) == 0) {
      touch(kPowerUpButton);
    }
  }
  player_.run_steps(1);
}

int Bot::finish_race() {
  const Screen race = player_.screen();
  int steps = 0;
  for (; player_.screen() == race; ++steps) {
    if (steps > kLongestRace) throw std::runtime_error("the race does not end");
    step();
  }
  return steps;
}

}  // namespace brimwald
