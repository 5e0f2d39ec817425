/*
 * Turns touches on a race screen into changes of the human's body. Run adds speed at once, while
 * jump and power-up only set flags for the body to act on. Pause deactivates everything but itself
 * and then brings up the quit button. The race buttons are made out of view and moved along by
 * place_in_view; the quit and start buttons lead to other screens.
 */
#include "race/controls.h"

#include "race/bodies.h"
#include "state/global.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr double kOutOfView = 1000;
/// The pictures stay low, clear of a coming cactus, but thumbs are found from here down.
constexpr double kThumbsFrom = 280;
constexpr double kSpeedPerTap = 10;
constexpr int kRunHaptic = 1;
constexpr int kJumpHaptic = 3;
// Both boxes count from one shared origin and leave 15 between them: quit ends at 110 and start
// begins at 125.
constexpr Box kQuitButtonBox{-50, 0, 110, 76};
constexpr Box kStartButtonBox{125, 0, 345, 76};

/// Shows frame 1 from a press on it until a release on it.
class RaceButton : public Instance {
 public:
  explicit RaceButton(Picture shown) {
    show(shown);
    z = kButtonZ;
  }

  void on_create() override { runtime().load_ahead(*picture); }
  void on_begin_step() override {
    if (touch_pressed_on_instance()) frame = 1;
  }
  void on_end_step() override {
    if (touch_released_on_instance()) frame = 0;
  }

  // Boxes are relative to the button, so y is taken off: a button at 360 gets a top of -80, which
  // lies at 280 on the screen.
  void fill_column(double width) { box = {0, kThumbsFrom - y, width, kViewHeight - y}; }

 protected:
  RacerBody& human() const { return *global().ins_rival[0]; }
};

/// Run.
class obj_boton_correrI final : public RaceButton {
 public:
  obj_boton_correrI() : RaceButton(Picture::spr_btn_correr) {}

  void on_step() override {
    if (!touch_pressed_on_instance()) return;
    RacerBody& body = human();
    // A tap in the air or during a hit state adds no speed, though the clip below still plays.
    if (!body.salto && !body.is_hit()) {
      if (body.hspeed == 0) body.animacion = Animation::Standing;
      host().haptic(kRunHaptic);
      body.hspeed += kSpeedPerTap;
    }
    play(Clip::sn_paso, 0);
  }
};

/// Jump.
class obj_btn_salto final : public RaceButton {
 public:
  obj_btn_salto() : RaceButton(Picture::spr_btn_salto) {}

  void on_step() override {
    // Held, not just pressed: the request and the haptic are repeated in each step while the
    // finger stays.
    if (!touch_held_on_instance() || human().is_hit()) return;
    host().haptic(kJumpHaptic);
    human().prepara_salto = true;
  }
};

class obj_btn_powerup final : public RaceButton {
 public:
  obj_btn_powerup() : RaceButton(Picture::spr_btn_powerup) {}

  void on_step() override {
    // The frame doubles as the flag for a press, so it is 1 only in the step of the press.
    frame = touch_pressed_on_instance() ? 1 : 0;
    if (frame == 1) human().preparando321 = true;
  }
  // Replaces the release rule of RaceButton, as on_step already resets the frame.
  void on_end_step() override {}
};

class obj_pausa final : public RaceButton {
 public:
  obj_pausa() : RaceButton(Picture::spr_pausa) {}

  void on_step() override {
    if (!touch_pressed_on_instance()) return;
    pausa = !pausa;
    if (pausa) {
      runtime().deactivate_all_but(*this);
      // Spawned after the deactivation, which would otherwise catch the quit button too and leave
      // it deaf to touches.
      abandona = spawn<obj_av_abandonar>(human().x + 150, 345);
    } else {
      abandona->destroy();
      runtime().activate_all();
    }
  }

  void on_draw(Canvas& canvas) override {
    // The view starts 220 left of the human, so this lands 40 from its left edge.
    if (pausa) canvas.picture(Picture::spr_brimwald, 0, human().x - 180, 64);
    draw_self(canvas);
  }

 private:
  bool pausa = false;
  Ref<Instance> abandona;
};

}  // namespace

RaceButtons RaceButtons::create(Runtime& runtime) {
  const auto run = runtime.spawn<obj_boton_correrI>(kOutOfView, 360);
  const auto power_up = runtime.spawn<obj_btn_powerup>(kOutOfView, 410);
  const auto jump = runtime.spawn<obj_btn_salto>(kOutOfView, 410);
  run->fill_column(300);
  power_up->fill_column(85);
  jump->fill_column(175);
  runtime.load_ahead(Picture::spr_brimwald);
  runtime.load_ahead(Picture::spr_btn_comenzar);
  return {.run = run, .jump = jump, .power_up = power_up, .pause = runtime.spawn<obj_pausa>(kOutOfView, 105)};
}

void RaceButtons::place_in_view(double view_x) const {
  run->x = view_x;
  pause->x = view_x + 130;
  // The columns must not overlap: from 540 this one is 85 wide and ends at 625, where the jump
  // column starts.
  power_up->x = view_x + 540;
  jump->x = view_x + 625;
}

void obj_av_abandonar::on_create() {
  z = kButtonZ;
  box = kQuitButtonBox;
  show(Picture::spr_btn_comenzar, global().by_language(3, 1));
}

void obj_av_abandonar::on_step() {
  if (touch_pressed_on_instance()) quit_to_main_menu(runtime());
}

void StartButton::on_create() {
  box = kStartButtonBox;
  show(Picture::spr_btn_comenzar, global().by_language(2, 0));
}

void StartButton::on_step() {
  if (touch_pressed_on_instance()) go_to(race_);
}

void quit_to_main_menu(Runtime& runtime) {
  runtime.host().stop_all_clips();
  runtime.host().play(Clip::sn_menus, 1, Repeat::Loop);
  runtime.go_to(Screen::rm_menu_principal);
}

}  // namespace brimwald
