#include "race/character.h"

#include <algorithm>
#include <utility>

#include "race/bodies.h"
#include "race/hazards.h"
#include "race/power_ball.h"

namespace brimwald {
namespace {

/// The priority of all but the taunts, which should be heard out.
constexpr int kReaction = 5;

}  // namespace

void RacerCharacter::on_create() {
  lane_ = y;
  z = static_cast<int>(y);
  box = {105, 50, 145, 215};
  contact = Contact::Toucher;
  end_step_turn = kCharacterTurn;
  animate(racer_.picture(Animation::Standing));
  frame = personaje_;  // So that the field does not run in lockstep.
}

void RacerCharacter::on_collision(Instance& other) {
  if (auto* hazard = dynamic_cast<Hazard*>(&other)) {
    if (alpha == 1) suffer(*hazard);
  } else if (const auto* ball = dynamic_cast<obj_power_ball*>(&other)) {
    hand_out(ball->power_up());
  } else if (dynamic_cast<obj_voz_burla*>(&other) != nullptr) {
    play(racer_.taunts[random().integer(2)].in(global().idioma));
    other.destroy();
  }
}

void RacerCharacter::suffer(Hazard& hazard) {
  const Hit hit = hazard.hit();
  if (hit == Hit::CactusAhead) {
    if (colision == Hit::None) colision = hit;  // A warning never takes the place of a real hit.
    return;
  }
  colision = hit;
  if (hit != Hit::YellowMissile) play(racer_.cry, kReaction);
  if (hit == Hit::Lightning) {
    play(Clip::sn_trueno, kReaction);
    return;
  }
  play(hit == Hit::Cactus ? Clip::sn_caida : Clip::sn_explosion, kReaction);
  if (hit != Hit::BlueMissile) hazard.destroy();
}

// The gift goes by character number, so it also reaches a rival who races as the same one, and parked slots.
void RacerCharacter::hand_out(PowerUp power_up) {
  for (const auto& body : global().ins_rival) {
    if (body && body->personaje == personaje_) body->powerup = power_up;
  }
  play(Clip::sn_powerup, kReaction);
}

void RacerCharacter::on_end_step() {
  if (animacion != Animation::None) animate(racer_.picture(std::exchange(animacion, Animation::None)));
}

void RacerCharacter::on_draw(Canvas& canvas) {
  const double nearness = std::max(0.4, 1 - (lane_ - y) / 350);
  canvas.picture(Picture::spr_sombra, 0, x + kFeet.x, lane_ + kFeet.y,
                 {.alpha = alpha * nearness, .xscale = nearness, .yscale = nearness});
  draw_self(canvas);
}

}  // namespace brimwald
