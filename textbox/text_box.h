#pragma once

#include "platform/runtime/runtime.h"

namespace brimwald {

/// Makes the box's font. It has to have stood on some screen before the first dialogue.
class obj_LOADTEST final : public Instance {
 public:
  void on_create() override;
};

enum class Dialogue { Welcome, HowToPlay, Story };

/// Puts a text box along the bottom 80 pixels of the screen, over all but the skip button. It types the dialogue in the
/// player's language, and leaves for the next screen after its last box.
void open_dialogue(Runtime& runtime, Dialogue dialogue);

}  // namespace brimwald
