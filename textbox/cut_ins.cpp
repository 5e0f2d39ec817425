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

constexpr int kOpaque = 10;
constexpr int kOneFrame = 100;

constexpr CutInPart mouth(Picture sprite, Point offset) {
  return {.sprite = sprite, .speed = 15, .subimgs = 4, .wait = 0, .offset = offset};
}

constexpr CutInPart eyes(Picture sprite, Point offset) {
  return {.sprite = sprite, .speed = 30, .subimgs = 4, .wait = 120, .offset = offset};
}

/// Tavi calm, angry and leaping.
constexpr std::array<std::array<CutInPart, 3>, 3> kSets = {{
    {{{Picture::spr_cutin_normal},
      mouth(Picture::spr_cutin_normal_boca, {-7, -115}),
      eyes(Picture::spr_cutin_normal_ojos, {-7, -142})}},
    {{{Picture::spr_cutin_enojado},
      mouth(Picture::spr_cutin_enojado_boca, {-10, -128}),
      eyes(Picture::spr_cutin_enojado_ojos, {-13, -139})}},
    {{{Picture::spr_cutin_salto},
      mouth(Picture::spr_cutin_salto_boca, {-10, -128}),
      eyes(Picture::spr_cutin_salto_ojos, {-13, -139})}},
}};

/// Gives a cut-in the set and the facing that an [IN] or [IO] names. An unknown set leaves its parts as they are.
void textbox_cutin_sprite_set(CutIn& cut_in, const Command& command) {
  if (const auto set = command.index(1, kSets.size())) cut_in.parts.assign(kSets[*set].begin(), kSets[*set].end());
  cut_in.facing = command.word(2) == kYes ? CMD_CUTIN_FLIPPED : CMD_CUTIN_UNFLIPPED;
}

void stop(CutInPart& part) {
  part.anim = false;
  part.index = 0;
}

}  // namespace

void CutIns::execute(const Command& command) {
  if (command.type() == CMD_CUTINCLEAR && command.word(0) == CMD_CUTINCLEAR_ALL) {
    for (CutIn& cut_in : slots_) cut_in.shown = false;
  } else if (const auto slot = command.index(0, slots_.size())) {
    execute_on(*slot, command);
  }
}

void CutIns::execute_on(std::size_t slot, const Command& command) {
  CutIn& cut_in = slots_[slot];
  const std::string_view type = command.type();
  const auto part = command.index(1, cut_in.parts.size());
  const auto x = command.number(3);

  if (type == CMD_CUTINCLEAR) {
    cut_in.shown = false;
  } else if (type == CMD_CUTINNEW && command.number(1) && x) {
    textbox_cutin_sprite_set(cut_in, command);
    cut_in.shown = true;
    cut_in.x = *x;
    ++current_cutins_;
  } else if (type == CMD_CUTINOLD && command.number(1)) {
    textbox_cutin_sprite_set(cut_in, command);
  } else if (type == CMD_CUTINMOVE) {
    cut_in.x = command.number(1).value_or(cut_in.x);
  } else if (type == CMD_CUTINANIMATE && part) {
    const bool loop = command.word(2) == kYes;
    const bool no_wait = command.word(3) == kYes;
    cut_in.parts[*part].anim = true;
    cut_in.parts[*part].loop = loop;
    if (!loop && !no_wait) awaited_ = {slot, *part};
  } else if (type == CMD_CUTINANIMATESTOP) {
    if (part) stop(cut_in.parts[*part]);
    if (command.word(1) == kAllParts) std::for_each(cut_in.parts.begin(), cut_in.parts.end(), stop);
  } else if (type == CMD_CUTINSWAP) {
    if (const auto target = command.index(1, slots_.size())) textbox_cutin_swap(slot, *target);
  }
}

bool CutIns::step(bool closing) {
  bool fading = false;
  for (std::size_t slot = 0; slot < slots_in_use(); ++slot) {
    CutIn& cut_in = slots_[slot];
    if (cut_in.shown && !closing) {
      fading |= cut_in.alpha < kOpaque;
      cut_in.alpha = std::min(cut_in.alpha + 1, kOpaque);
      for (CutInPart& part : cut_in.parts) animate(part);
    } else if (cut_in.alpha > 0) {
      --cut_in.alpha;
      if (cut_in.alpha == 0 && !closing) {
        --current_cutins_;
      } else {
        fading = true;
      }
    }
  }
  if (awaited_ && !will_end(*awaited_)) awaited_.reset();
  return fading;
}

void CutIns::animate(CutInPart& part) {
  if (!part.anim) return;
  if (part.index < part.subimgs * kOneFrame) {
    part.index += part.speed;
  } else if (part.time_waited < part.wait) {
    ++part.time_waited;
  } else {
    part.index = 0;
    part.time_waited = 0;
    part.anim = part.loop;
    if (!part.loop) awaited_.reset();  // The end of any single play frees the typing.
  }
}

bool CutIns::will_end(PartAddress address) const {
  const CutIn& cut_in = slots_[address.slot];
  if (address.slot >= slots_in_use() || !cut_in.shown || address.part >= cut_in.parts.size()) return false;
  return cut_in.parts[address.part].anim && !cut_in.parts[address.part].loop;
}

std::size_t CutIns::slots_in_use() const { return std::min(current_cutins_, slots_.size()); }

void CutIns::draw(Canvas& canvas) const {
  for (std::size_t slot = 0; slot < slots_in_use(); ++slot) {
    const CutIn& cut_in = slots_[slot];
    const Look look{.alpha = 1.0 * cut_in.alpha / kOpaque, .xscale = 1.0 * cut_in.facing};
    for (const CutInPart& part : cut_in.parts) {
      if (!part.sprite) continue;
      canvas.picture(*part.sprite, part.index / kOneFrame, cut_in.x + part.offset.x * cut_in.facing,
                     kViewHeight + part.offset.y, look);
    }
  }
}

}  // namespace brimwald
