#pragma once

#include "platform/runtime/runtime.h"
#include "state/screens.h"

/// The two small buttons that leave a screen.
namespace brimwald {

/// Back to the main menu, on a release over it.
class obj_btn_atras final : public Instance {
 public:
  void on_create() override;
  void on_release() override;
};

/// Puts a skip button of the given kind in the top right corner.
void add_skip_button(Runtime& runtime, const char* kind, Screen to);

}  // namespace brimwald
