#pragma once

#include "platform/runtime/runtime.h"
#include "race/roster.h"

namespace brimwald {

/// Where a racer's pictures touch the ground.
constexpr Point kFeet{125, 215};

class Hazard;

/// The half of a racer that is seen and that touches things. The race controller keeps it on its body.
class RacerCharacter final : public Instance {
 public:
  /// `personaje` is a character number of the roster.
  explicit RacerCharacter(int personaje) : personaje_(personaje), racer_(roster()[personaje - 1]) {}

  Hit colision = Hit::None;               ///< Waits for the race controller.
  Animation animacion = Animation::None;  ///< Waits for the end step.

  std::string_view kind() const override { return racer_.kind; }
  void on_create() override;
  void on_collision(Instance& other) override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override;

 private:
  void suffer(Hazard& hazard);
  void hand_out(PowerUp power_up);

  int personaje_;
  const Racer& racer_;
  double lane_ = 0;
};

/// A taunt trigger: the first racer to reach it speaks.
class obj_voz_burla final : public Instance {
 public:
  void on_create() override {
    box = {0, -400, 60, 80};
    contact = Contact::Touchable;
  }
};

}  // namespace brimwald
