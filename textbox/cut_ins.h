#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/canvas.h"
#include "textbox/script.h"

namespace brimwald {

constexpr int CMD_CUTIN_UNFLIPPED = 1;
constexpr int CMD_CUTIN_FLIPPED = -1;

/// One layer of a cut-in: the body, the mouth or the eyes. Frames are counted in hundredths.
struct CutInPart {
  std::optional<Picture> textbox_cutin_sprite;
  int textbox_cutin_anim_speed = 0;    ///< In each step.
  int textbox_cutin_anim_subimgs = 0;  ///< Frames of one play.
  int textbox_cutin_anim_wait = 0;     ///< Steps held after a play.
  double textbox_cutin_part_x_offset = 0;
  double textbox_cutin_part_y_offset = 0;

  bool textbox_cutin_anim = false;
  bool textbox_cutin_anim_loop = false;
  int textbox_cutin_anim_index = 0;
  int textbox_cutin_anim_time_waited = 0;
};

struct CutIn {
  bool textbox_cutin_draw = false;  ///< Shown or fading in.
  double textbox_cutin_x = 0;
  int textbox_cutin_flipped = CMD_CUTIN_UNFLIPPED;
  int textbox_cutin_alpha = 0;  ///< In tenths.
  std::vector<CutInPart> textbox_cutin_parts = {CutInPart{}};
};

/// The pictures of the speaker that stand on the screen's bottom edge, behind the box.
class CutIns {
 public:
  explicit CutIns(std::size_t textbox_maxcutins) : slots_(textbox_maxcutins) {}

  /// Ignores every command that is not about cut-ins.
  void execute(const Command& command);
  /// Fades and animates them for one step. Tells whether any is still fading.
  bool step(bool closing);
  void draw(Canvas& canvas) const;
  /// Whether the typing waits for a play to end.
  bool textbox_text_paused() const { return awaited_.has_value(); }

 private:
  struct PartAddress {
    std::size_t slot;
    std::size_t part;
  };

  void execute_on(std::size_t slot, const Command& command);
  void textbox_cutin_swap(std::size_t source, std::size_t target) { slots_[target] = slots_[source]; }
  void animate(CutInPart& part);
  /// Whether the part is in a single play that `step` moves on. Waiting for any other would never end.
  bool will_end(PartAddress address) const;
  std::size_t slots_in_use() const;

  std::vector<CutIn> slots_;
  std::size_t current_cutins = 0;  ///< Every [IN] adds one, even on a slot in use, so it can outgrow the slots.
  std::optional<PartAddress> awaited_;
};

}  // namespace brimwald
