#pragma once

#include "platform/runtime/runtime.h"
#include "race/codes.h"

namespace brimwald {

/// Something that gives a racer a hit code. What the touch does is up to RacerCharacter.
class Hazard : public Instance {
 public:
  Hit hit() const { return hit_; }

 protected:
  Hazard(Hit hit, Box hit_box) : hit_(hit) {
    box = hit_box;
    contact = Contact::Touchable;
  }

 private:
  Hit hit_;
};

/// The four missiles, told apart by their hit code. A missile has no owner: it hits whomever it touches.
class Missile final : public Hazard {
 public:
  Missile(Hit hit, double speed) : Hazard(hit, {0, -15, 70, 15}) { hspeed = speed; }

  std::string_view kind() const override;
  void on_create() override;
  void on_step() override;
  void on_collision(Instance& racer) override;
  void on_destroy() override;
};

/// The cactus. Stands on the track until a racer knocks it down.
class obj_nopal final : public Hazard {
 public:
  obj_nopal() : Hazard(Hit::Cactus, {25, 30, 55, 140}) {}

  void on_create() override;
  void on_destroy() override;
};

/// Makes computer racers jump before a cactus, and stays when the cactus is gone.
class obj_nopal_detector final : public Hazard {
 public:
  obj_nopal_detector() : Hazard(Hit::CactusAhead, {0, -60, 30, 140}) {}
};

/// The lightning.
class obj_rayo final : public Hazard {
 public:
  obj_rayo() : Hazard(Hit::Lightning, {40, 0, 140, 480}) {}

  void on_create() override;
  void on_alarm(int /*alarm*/) override { destroy(); }
};

/// Readies the pictures of all hazards and what is left of them.
void load_hazards_ahead(Runtime& runtime);

}  // namespace brimwald
