#pragma once

#include <utility>

#include "race/controls.h"

namespace brimwald {

/// The camera. Keeps the view, the far layers and the buttons with the human, and lays out the taunt triggers.
class obj_control_y_cam final : public Instance {
 public:
  explicit obj_control_y_cam(RaceButtons buttons) : buttons_(std::move(buttons)) {}

  void on_create() override;
  void on_end_step() override;

 private:
  RaceButtons buttons_;
};

}  // namespace brimwald
