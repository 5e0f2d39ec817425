/*
 * Moves the racers at the end of each step, after the runtime has applied their speeds and run the
 * collisions. What is set here therefore shows as movement in the next step. A hit stops the racer
 * and sets a flag and a countdown, which run() works off through stand_still() for as long as the
 * speed is 0. Player and computer racers share these parts and differ in how a jump or a power-up
 * is set off.
 */
#include "race/bodies.h"

#include <algorithm>
#include <utility>

#include "race/hazards.h"
#include "state/global.h"

namespace brimwald {
namespace {

constexpr int kPowerUpAlarm = 0;
constexpr int kVisibleAlarm = 8;
// In steps, at 12 to the second: 2 seconds of delay and 6 of invisibility.
constexpr int kPowerUpDelay = 24;
constexpr int kInvisibleSteps = 72;
constexpr int kDownSteps = 10;
constexpr double kGravity = 10;
constexpr double kJumpPerEnergy = 6;
constexpr double kRunningSpeed = 10;
constexpr double kBurst = 80;

/// By power-up code; 0 for none.
constexpr std::array<int, 9> kHaptics = {0, 86, 89, 86, 32, 93, 0, 101, 82};

// The table follows the order of the PowerUp values, so a new one needs its entry here. at()
// throws for a code outside the table.
int haptic_of(PowerUp power_up) { return kHaptics.at(static_cast<std::size_t>(power_up)); }

}  // namespace

void RacerBody::take(Hit hit) {
  hspeed = 0;
  if (hit == Hit::Lightning) {
    electrocutado = true;
    recuperandose = 8;
  } else if (hit == Hit::Cactus) {
    tirado = true;
    recuperandose = kDownSteps;
  } else {
    quemado = true;
    // Burnt first, then down: 15 steps for a yellow missile are 5 burnt and 10 down, 20 for the
    // others are 10 and 10.
    recuperandose = kDownSteps + (hit == Hit::YellowMissile ? 5 : 10);
  }
}

void RacerBody::on_alarm(int alarm) {
  if (alarm != kVisibleAlarm) return;
  alfa = 1;
  invisible = false;
}

void RacerBody::fall() {
  if (!salto) return;
  if (y < y_inicial) {
    vspeed += kGravity;
    return;
  }
  // Lands exactly on the starting height, even when the last move went below it.
  vspeed = 0;
  y = y_inicial;
  salto = false;
}

void RacerBody::run(const Drag& drag) {
  // Capped before the drag is chosen. On the player's ground values a speed of 32 loses 2.5 and
  // becomes 29.5, which then loses 1.5.
  hspeed = std::min(hspeed, kTopSpeed);
  const int resistencia = (hspeed > 15 ? 1 : 0) + (hspeed > 30 ? 1 : 0);
  hspeed = std::max(0.0, hspeed - drag[resistencia]);
  if (hspeed == 0) {
    stand_still();
  } else if (!salto) {
    animacion = hspeed < kRunningSpeed ? Animation::Walking : Animation::Running;
  }
}

void RacerBody::stand_still() {
  // Lightning goes before burns, and burns before lying down. It also clears the other two, since
  // all three share one countdown.
  if (electrocutado) {
    animacion = Animation::Electrocuted;
    quemado = tirado = false;
    electrocutado = --recuperandose > 0;
  } else if (quemado) {
    animacion = Animation::Burnt;
    if (--recuperandose <= kDownSteps) {
      quemado = false;
      tirado = true;
    }
  } else if (tirado) {
    // The time on the ground starts to count after landing.
    if (!salto) {
      animacion = Animation::Down;
      --recuperandose;
    }
    tirado = recuperandose > 0;
  } else if (!salto) {
    animacion = Animation::Standing;
  }
}

void RacerBody::jump_if_asked() {
  if (!prepara_salto || salto) return;
  prepara_salto = false;
  salto = true;
  animacion = Animation::Jumping;
  // Spends all the energy. With 10 the speed starts at -60 and gains 10 a step, so the racer peaks
  // 210 pixels up and lands on the 13th step.
  vspeed = -kJumpPerEnergy * std::exchange(energia, 0);
}

void RacerBody::turn_invisible() {
  alfa = 0.3;
  invisible = true;
}

void RacerBody::use(PowerUp power_up) {
  constexpr int kPriority = 0;
  switch (power_up) {
    case PowerUp::None:
      break;
    case PowerUp::RedMissile:
      spawn<Missile>(x + 150, y + 150, Hit::RedMissile, 50);
      break;
    case PowerUp::BlueMissile:
      spawn<Missile>(x + 150, y + 150, Hit::BlueMissile, 50);
      break;
    case PowerUp::GreenMissile:
      spawn<Missile>(x - 70, y + 150, Hit::GreenMissile, -30);
      break;
    case PowerUp::YellowMissiles:
      // The three start at offsets (150, 150), (180, 130) and (210, 110), with 40, 50 and 60 as
      // the last argument.
      for (int i = 0; i < 3; ++i) spawn<Missile>(x + 150 + 30 * i, y + 150 - 20 * i, Hit::YellowMissile, 40 + 10 * i);
      break;
    case PowerUp::Cactus:
      spawn<obj_nopal>(x - 110, y + 70);
      play(Clip::sn_nopal, kPriority);
      break;
    case PowerUp::Invisibility:
      turn_invisible();
      set_alarm(kVisibleAlarm, kInvisibleSteps);
      play(Clip::sn_pop, kPriority);
      break;
    case PowerUp::Burst:
      // Both callers use this after run(), so the cap on speed is applied at the next run() and
      // not here.
      hspeed += kBurst;
      play(Clip::sn_run, kPriority);
      break;
    case PowerUp::Lightning:
      spawn<obj_rayo>(x + 550, 0);
      break;
  }
}

void obj_jugador::on_end_step() {
  if (salto) prepara_salto = false;
  // Must come before the jump. A racer that has just jumped is still at its starting height, and
  // fall() would end the jump at once.
  fall();
  run(salto ? Drag{} : Drag{0.5, 1.5, 2.5});
  if (!is_hit()) jump_if_asked();
  // The request lasts one step and is used up even when there is no power-up.
  if (!std::exchange(preparando321, false)) return;
  if (haptic_of(powerup) != 0) host().haptic(haptic_of(powerup));
  use(std::exchange(powerup, PowerUp::None));
}

void obj_jugadorCPU::on_alarm(int alarm) {
  RacerBody::on_alarm(alarm);
  if (alarm == kPowerUpAlarm) ataque = true;
}

void obj_jugadorCPU::on_end_step() {
  const Instance* ball = global().power_ball.get();
  if (ball != nullptr && x > ball->x - 200 && x < ball->x - 150) prepara_salto = true;
  if (powerup != PowerUp::None) {
    // Moved out of `powerup` so the delay is set once per pick-up. Another pick-up during the
    // delay takes its place and starts the delay again.
    aux = std::exchange(powerup, PowerUp::None);
    set_alarm(kPowerUpAlarm, kPowerUpDelay);
  }
  fall();
  run(kDrag);
  if (!std::exchange(ataque, false)) return;
  if (aux == PowerUp::Lightning) host().haptic(haptic_of(aux));
  use(aux);
}

void obj_jugadorCPU_ghost::on_create() {
  obj_jugadorCPU::on_create();
  powerup = PowerUp::Invisibility;
  // No alarm is set to end this, unlike in use().
  turn_invisible();
}

void obj_jugadorCPU_ghost::on_end_step() {
  // Cleared on each step, and the parent's on_end_step() is not called, so no power-up is set
  // aside or used here.
  powerup = PowerUp::None;
  fall();
  run(kDrag);
}

}  // namespace brimwald
