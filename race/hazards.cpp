#include "race/hazards.h"

#include <array>
#include <optional>

namespace brimwald {
namespace {

constexpr double kWarningDistance = 100;
/// A cactus at y stands in the lane of a racer at y less this.
constexpr double kCactusLaneOffset = 75;
/// A missile this far beyond either end of the track can never be seen or hit anyone again.
constexpr double kOutOfPlay = 2000;

struct MissileRow {
  std::string_view kind;
  Picture picture;
  Clip launch;
};

/// By hit code, from 1.
constexpr std::array<MissileRow, 4> kMissiles = {{
    {"obj_misil_rojo", Picture::spr_misil_Ro, Clip::sn_misil_lanzado},
    {"obj_misil_azul", Picture::spr_misil_Az, Clip::sn_misilazul},
    {"obj_misil_verde", Picture::spr_misil_Ve, Clip::sn_misil_lanzado},
    {"obj_misil_amarillo1", Picture::spr_misil_AmP, Clip::sn_misil_lanzado},
}};

const MissileRow& row_of(Hit hit) { return kMissiles.at(static_cast<std::size_t>(hit) - 1); }

class obj_explosion final : public Instance {
 public:
  void on_create() override {
    y -= 256;
    z = kBlastZ;
    animate(Picture::spr_explosion);
    set_alarm(0, 18);
  }
  void on_alarm(int /*alarm*/) override { destroy(); }
};

/// The broken cactus.
class obj_nopal_roto final : public Instance {
 public:
  void on_create() override {
    animate(Picture::spr_nopal_roto);
    set_alarm(0, 22);
  }
  void on_alarm(int /*alarm*/) override { destroy(); }
};

}  // namespace

std::string_view Missile::kind() const { return row_of(hit()).kind; }

void Missile::on_create() {
  z = kMissileZ;
  animate(row_of(hit()).picture);
  play(row_of(hit()).launch);
}

void Missile::on_step() {
  if (x < -kOutOfPlay || x > kFinishX + kOutOfPlay) destroy();
}

void Missile::on_collision(Instance& /*racer*/) {
  if (hit() == Hit::BlueMissile) spawn<obj_explosion>(x + 20, y);
}

void Missile::on_destroy() {
  // The green one flies backwards, so its nose is at the other end.
  spawn<obj_explosion>(hit() == Hit::GreenMissile ? x - 80 : x + 20, y);
}

void obj_nopal::on_create() {
  z = static_cast<int>(y - kCactusLaneOffset);
  show(Picture::spr_nopal);
  spawn<obj_nopal_detector>(x - kWarningDistance, y);
}

void obj_nopal::on_destroy() { spawn<obj_nopal_roto>(x + 26, y - 10)->z = z; }

void obj_rayo::on_create() {
  z = kBlastZ;
  animate(Picture::spr_rayo);
  play(Clip::sn_trueno);
  set_alarm(0, 10);
}

void load_hazards_ahead(Runtime& runtime) {
  for (const MissileRow& missile : kMissiles) runtime.load_ahead(missile.picture);
  for (const Picture picture :
       {Picture::spr_nopal, Picture::spr_nopal_roto, Picture::spr_explosion, Picture::spr_rayo}) {
    runtime.load_ahead(picture);
  }
}

}  // namespace brimwald
