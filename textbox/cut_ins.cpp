/*
 * Shows, moves and animates the speaker's pictures beside a dialogue. Commands from the script
 * change the slots at once, while step() then fades and animates them bit by bit and draw() paints
 * the result. Only the first current_cutins slots are stepped and drawn; [IN] raises that number
 * and a finished fade-out lowers it. A part played once can hold back the typing through awaited_,
 * which is cleared when a single play ends or when the awaited one can no longer end.
 */
#include "textbox/cut_ins.h"

#include <algorithm>
#include <array>

namespace brimwald {
namespace {

constexpr std::string_view CMD_CUTINCLEAR = "IC";
constexpr std::string_view CMD_CUTINNEW = "IN";
constexpr std::string_view CMD_CUTINOLD = "IO";
constexpr std::string_view CMD_CUTINMOVE = "IM";
constexpr std::string_view CMD_CUTINANIMATE = "IA";
constexpr std::string_view CMD_CUTINANIMATESTOP = "IS";
constexpr std::string_view CMD_CUTINSWAP = "IW";

constexpr std::string_view CMD_CUTINCLEAR_ALL = "A";
constexpr std::string_view kAllParts = "A";
constexpr std::string_view kYes = "Y";

constexpr int CUTIN_TEST_NORMAL = 0;
constexpr int CUTIN_TEST_ANGRY = 1;
constexpr int CUTIN_TEST_SALTO = 2;

// The pictures hang from the bottom edge, so the parts' negative offsets lift them into view.
constexpr double textbox_cutin_y = kViewHeight;
constexpr int textbox_cutin_fade_perstep = 1;
constexpr int kOpaque = 10;
constexpr int kOneFrame = 100;

// Four frames are 400 hundredths. At 15 a step the index passes that after 27 steps, at 405, and
// one more step ends the play or starts it anew.
constexpr CutInPart mouth(Picture sprite, Point offset) {
  return {.textbox_cutin_sprite = sprite,
          .textbox_cutin_anim_speed = 15,
          .textbox_cutin_anim_subimgs = 4,
          .textbox_cutin_anim_wait = 0,
          .textbox_cutin_part_x_offset = offset.x,
          .textbox_cutin_part_y_offset = offset.y};
}

// A play takes 14 steps to reach 420, then holds for 120 and ends on the next, 135 in all.
constexpr CutInPart eyes(Picture sprite, Point offset) {
  return {.textbox_cutin_sprite = sprite,
          .textbox_cutin_anim_speed = 30,
          .textbox_cutin_anim_subimgs = 4,
          .textbox_cutin_anim_wait = 120,
          .textbox_cutin_part_x_offset = offset.x,
          .textbox_cutin_part_y_offset = offset.y};
}

// The order of the parts is the number that [IA] and [IS] use: 0 for the body, 1 for the mouth, 2
// for the eyes.
struct CutInSet {
  int number;
  std::array<CutInPart, 3> parts;
};

/// Tavi calm, angry and leaping.
constexpr std::array<CutInSet, 3> kSets = {{
    {CUTIN_TEST_NORMAL,
     {{{Picture::spr_cutin_normal},
       mouth(Picture::spr_cutin_normal_boca, {-7, -115}),
       eyes(Picture::spr_cutin_normal_ojos, {-7, -142})}}},
    {CUTIN_TEST_ANGRY,
     {{{Picture::spr_cutin_enojado},
       mouth(Picture::spr_cutin_enojado_boca, {-10, -128}),
       eyes(Picture::spr_cutin_enojado_ojos, {-13, -139})}}},
    {CUTIN_TEST_SALTO,
     {{{Picture::spr_cutin_salto},
       mouth(Picture::spr_cutin_salto_boca, {-10, -128}),
       eyes(Picture::spr_cutin_salto_ojos, {-13, -139})}}},
}};

/// Gives a cut-in the set and the facing that an [IN] or [IO] names. An unknown set leaves its parts as they are.
void textbox_cutin_sprite_set(CutIn& cut_in, const Command& command) {
  for (const CutInSet& set : kSets) {
    // The parts are replaced by fresh ones, so any animation on them stops, even if the set is the
    // same as before.
    if (command.number(1) == set.number) cut_in.textbox_cutin_parts.assign(set.parts.begin(), set.parts.end());
  }
  cut_in.textbox_cutin_flipped = command.word(2) == kYes ? CMD_CUTIN_FLIPPED : CMD_CUTIN_UNFLIPPED;
}

void stop(CutInPart& part) {
  part.textbox_cutin_anim = false;
  part.textbox_cutin_anim_index = 0;
}

}  // namespace

// [IC:A] hides every slot. Any other command needs a valid slot number as its first word and is
// ignored without one.
void CutIns::execute(const Command& command) {
  if (command.type() == CMD_CUTINCLEAR && command.word(0) == CMD_CUTINCLEAR_ALL) {
    for (CutIn& cut_in : slots_) cut_in.textbox_cutin_draw = false;
  } else if (const auto slot = command.index(0, slots_.size())) {
    execute_on(*slot, command);
  }
}

// For example, [IN:0,1,Y,400] puts the angry set in slot 0, flipped, at x 400. The slot must
// already have been checked against the number of slots.
void CutIns::execute_on(std::size_t slot, const Command& command) {
  CutIn& cut_in = slots_[slot];
  std::vector<CutInPart>& parts = cut_in.textbox_cutin_parts;
  const std::string_view type = command.type();
  // Empty if the second word is no number of a part that this slot has now.
  const auto part = command.index(1, parts.size());
  const auto x = command.number(3);

  if (type == CMD_CUTINCLEAR) {
    cut_in.textbox_cutin_draw = false;
  } else if (type == CMD_CUTINNEW && command.number(1) && x) {
    textbox_cutin_sprite_set(cut_in, command);
    cut_in.textbox_cutin_draw = true;
    cut_in.textbox_cutin_x = *x;
    ++current_cutins;
  } else if (type == CMD_CUTINOLD && command.number(1)) {
    // Keeps the place and the opacity, so the picture changes without a new fade.
    textbox_cutin_sprite_set(cut_in, command);
  } else if (type == CMD_CUTINMOVE) {
    cut_in.textbox_cutin_x = command.number(1).value_or(cut_in.textbox_cutin_x);
  } else if (type == CMD_CUTINANIMATE && part) {
    const bool loop = command.word(2) == kYes;
    const bool no_wait = command.word(3) == kYes;
    parts[*part].textbox_cutin_anim = true;
    parts[*part].textbox_cutin_anim_loop = loop;
    // Only one play is awaited at a time, and a later one takes its place.
    if (!loop && !no_wait) awaited_ = {slot, *part};
  } else if (type == CMD_CUTINANIMATESTOP) {
    if (part) stop(parts[*part]);
    if (command.word(1) == kAllParts) std::for_each(parts.begin(), parts.end(), stop);
  } else if (type == CMD_CUTINSWAP) {
    if (const auto target = command.index(1, slots_.size())) textbox_cutin_swap(slot, *target);
  }
}

// While closing, everything fades out and nothing is animated.
bool CutIns::step(bool closing) {
  bool fading = false;
  for (std::size_t slot = 0; slot < slots_in_use(); ++slot) {
    CutIn& cut_in = slots_[slot];
    if (cut_in.textbox_cutin_draw && !closing) {
      // Looks at the opacity before raising it, so the step that reaches full opacity still counts
      // as fading: ten steps from 0 say so, and the eleventh does not.
      fading |= cut_in.textbox_cutin_alpha < kOpaque;
      cut_in.textbox_cutin_alpha = std::min(cut_in.textbox_cutin_alpha + textbox_cutin_fade_perstep, kOpaque);
      for (CutInPart& part : cut_in.textbox_cutin_parts) animate(part);
    } else if (cut_in.textbox_cutin_alpha > 0) {
      cut_in.textbox_cutin_alpha -= textbox_cutin_fade_perstep;
      // A slot hidden by a command gives up its place in the count when it has faded. On closing
      // the count is left as it is.
      if (cut_in.textbox_cutin_alpha == 0 && !closing) {
        --current_cutins;
      } else {
        fading = true;
      }
    }
  }
  // A command may have hidden, replaced or stopped the awaited part. Without this the typing would
  // wait for good.
  if (awaited_ && !will_end(*awaited_)) awaited_.reset();
  return fading;
}

// Each step does one thing: it moves the frames on, holds after the last one, or ends the play. A
// loop starts again from the first frame.
void CutIns::animate(CutInPart& part) {
  if (!part.textbox_cutin_anim) return;
  if (part.textbox_cutin_anim_index < part.textbox_cutin_anim_subimgs * kOneFrame) {
    part.textbox_cutin_anim_index += part.textbox_cutin_anim_speed;
  } else if (part.textbox_cutin_anim_time_waited < part.textbox_cutin_anim_wait) {
    ++part.textbox_cutin_anim_time_waited;
  } else {
    part.textbox_cutin_anim_index = 0;
    part.textbox_cutin_anim_time_waited = 0;
    part.textbox_cutin_anim = part.textbox_cutin_anim_loop;
    if (!part.textbox_cutin_anim_loop) awaited_.reset();  // The end of any single play frees the typing.
  }
}

bool CutIns::will_end(PartAddress address) const {
  const CutIn& cut_in = slots_[address.slot];
  if (address.slot >= slots_in_use() || !cut_in.textbox_cutin_draw) return false;
  // A swap may have put a cut-in with fewer parts in this slot.
  if (address.part >= cut_in.textbox_cutin_parts.size()) return false;
  const CutInPart& part = cut_in.textbox_cutin_parts[address.part];
  return part.textbox_cutin_anim && !part.textbox_cutin_anim_loop;
}

std::size_t CutIns::slots_in_use() const { return std::min(current_cutins, slots_.size()); }

void CutIns::draw(Canvas& canvas) const {
  for (std::size_t slot = 0; slot < slots_in_use(); ++slot) {
    const CutIn& cut_in = slots_[slot];
    // The factor 1.0 keeps the division from dropping the fraction: 3 of 10 must give 0.3, not 0.
    const Look look{.alpha = 1.0 * cut_in.textbox_cutin_alpha / kOpaque, .xscale = 1.0 * cut_in.textbox_cutin_flipped};
    for (const CutInPart& part : cut_in.textbox_cutin_parts) {
      // A slot that was never given a known set has a single part without a picture.
      if (!part.textbox_cutin_sprite) continue;
      // A flipped cut-in mirrors its offsets too, so that the face stays on the body: at x 400 an
      // offset of -7 gives 407.
      const double x = cut_in.textbox_cutin_x + part.textbox_cutin_part_x_offset * cut_in.textbox_cutin_flipped;
      const double y = textbox_cutin_y + part.textbox_cutin_part_y_offset;
      canvas.picture(*part.textbox_cutin_sprite, part.textbox_cutin_anim_index / kOneFrame, x, y, look);
    }
  }
}

}  // namespace brimwald
