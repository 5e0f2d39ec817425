#pragma once

#include "platform/runtime/runtime.h"
#include "race/codes.h"

namespace brimwald {

/// Floats over the track showing one power-up after another, and comes round again when the human has left it behind.
class obj_power_ball final : public Instance {
 public:
  /// The one on show.
  PowerUp power_up() const;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_collision(Instance& /*racer*/) override { taken_ = true; }
  void on_end_step() override;

 private:
  bool taken_ = false;
};

}  // namespace brimwald
