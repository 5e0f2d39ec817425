#include <array>

#include "race/roster.h"
#include "race/scenery.h"
#include "shell/screens.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr Scenery kStage = Scenery::Mexico;
constexpr double kGroundY = 220;
constexpr int kActors = 8;  ///< The racers who take part: numbers 1 to 8.

/// An actor of the intro: a racer, a missile or the cactus. It is unseen until the scene gives it a picture.
class obj_in_pers final : public Instance {
 public:
  explicit obj_in_pers(const Racer* racer = nullptr) : racer_(racer) {}

  void on_end_step() override {
    if (picture == Picture::spr_explosion && frame == 17) destroy();
    if (!salto) return;
    vspeed += 10;
    if (y >= kGroundY) {
      vspeed = 0;
      y = kGroundY;
      salto = false;
    }
  }

  void on_draw(Canvas& canvas) override {
    if (racer_ != nullptr && picture) canvas.picture(Picture::spr_sombra, 0, x + 125 * xscale, kGroundY + 215);
    draw_self(canvas);
  }

  void pose(Animation state) { animate(racer_->picture(state)); }

  void run(double speed) {
    pose(Animation::Running);
    hspeed = speed;
  }

  void stop(Animation state = Animation::Standing) {
    pose(state);
    hspeed = 0;
  }

  void jump() {
    pose(Animation::Jumping);
    vspeed = -60;
    salto = true;
  }

  /// On the spot: a picture mirrors about its left edge, so it has to move by its width.
  void turn_back() {
    xscale = -1;
    x += 250;
  }

  /// Runs in from the wings, facing the way it goes.
  void enter(double from_x, double speed) {
    x = from_x;
    xscale = speed < 0 ? -1 : 1;
    run(speed);
  }

  void fly(Picture missile, double speed) {
    animate(missile);
    hspeed = speed;
  }

 private:
  const Racer* racer_;
  bool salto = false;  ///< In the air.
};

/// Shows the opening card, then directs the chase. sn_intro is composed to its timing.
class obj_intro_codigo final : public Instance {
 public:
  void on_create() override {
    play(Clip::sn_intro);
    show(Picture::spr_intro, global().by_language(0, 1));
    show_layers(false);
    for (int number = 1; number <= kActors; ++number) {
      const double wings_x = number == 4 ? -250 : number == 8 ? -300 : -200;
      racers_.at(number - 1) = spawn<obj_in_pers>(wings_x, kGroundY, find_racer(number));
    }
    green_ = spawn<obj_in_pers>(700, 350);
    blue_ = spawn<obj_in_pers>(-1000, 350);
    set_alarm(kFadeAlarm, 36);
    set_alarm(kStartAlarm, 48);
  }

  void on_begin_step() override {
    if (!touch_pressed_anywhere()) return;
    host().stop_all_clips();
    go_to(Screen::rm_inicio);
  }

  void on_alarm(int alarm) override {
    if (alarm == kStartAlarm) {
      racer(2).run(24);
      show_layers(true);
      momento = 0;
    } else if (tenths_ > 0) {
      alpha = --tenths_ / 10.0;
      set_alarm(kFadeAlarm, 1);
    }
  }

  void on_step() override {
    if (momento == 4 && racer(7).vspeed == 0) racer(7).pose(Animation::Running);
    if (!play_green_missile() && !play_cactus() && !play_duel() && !play_stampede()) return;
    momento = momento == 4 ? kBlast : momento == kBlast ? 5 : momento + 1;
  }

 private:
  static constexpr int kFadeAlarm = 0;
  static constexpr int kStartAlarm = 1;
  static constexpr int kWaiting = 1000;
  static constexpr int kBlast = 41;  ///< Moment 4.1, between 4 and 5.

  obj_in_pers& racer(int number) const { return *racers_.at(number - 1); }

  void show_layers(bool shown) {
    for (Layer& layer : runtime().layers) layer.visible = shown;
  }

  // The four gags. Each plays the current moment if it is one of its own and the cue has come, and tells whether it
  // did.
  bool play_green_missile();
  bool play_cactus();
  bool play_duel();
  bool play_stampede();

  int momento = kWaiting;
  int tenths_ = 10;  ///< Of the card's opacity.
  std::array<Ref<obj_in_pers>, kActors> racers_;
  Ref<obj_in_pers> green_;
  Ref<obj_in_pers> blue_;
  Ref<obj_in_pers> red_;
  std::array<Ref<obj_in_pers>, 3> yellow_;
  Ref<obj_in_pers> cactus_;
};

/// Oquessa leaps over a missile, and Kelvaro, behind her, does not.
bool obj_intro_codigo::play_green_missile() {
  if (momento == 0 && racer(2).x > 50) {
    racer(1).run(24);
  } else if (momento == 1 && racer(1).x > 50) {
    racer(7).run(24);
    racer(8).run(24);
  } else if (momento == 2 && racer(1).x > 700) {
    green_->fly(Picture::spr_misil_Ve, -38);
  } else if (momento == 3 && racer(7).x > 320) {
    racer(7).jump();
  } else if (momento == 4 && racer(8).x > 400) {
    racer(8).stop(Animation::Burnt);
    green_->fly(Picture::spr_explosion, 0);
    green_->frame = 0;
    green_->x = racer(8).x + 30;
    green_->y -= 250;
  } else if (momento == kBlast && green_->frame == 16) {
    racer(8).pose(Animation::Down);
    racer(3).run(24);
  } else if (momento == 5 && racer(7).x > 1000) {
    racer(8).pose(Animation::Standing);
  } else {
    return false;
  }
  return true;
}

/// Kelvaro blames Pazmiro, who flees and drops a cactus in his way.
bool obj_intro_codigo::play_cactus() {
  if (momento == 6 && racer(3).x > 30) {
    racer(8).turn_back();
  } else if (momento == 7 && racer(3).x > 100) {
    racer(3).stop();
  } else if (momento == 8) {
    racer(8).run(-24);
  } else if (momento == 9 && racer(8).x < 650) {
    racer(3).turn_back();
    racer(3).run(-24);
  } else if (momento == 10 && racer(3).x < 250) {
    cactus_ = spawn<obj_in_pers>(racer(3).x + 10, 330);
    cactus_->animate(Picture::spr_nopal);
    cactus_->xscale = -1;
  } else if (momento == 11 && racer(8).x < 330) {
    racer(8).stop(Animation::Down);
    cactus_->animate(Picture::spr_nopal_roto);
    cactus_->frame = 0;
  } else if (momento == 12 && cactus_->frame == 12) {
    cactus_->visible = false;
    racer(7).enter(1000, -26);
  } else {
    return false;
  }
  return true;
}

/// Kadrim fires at Oquessa, misses, and is chased off.
bool obj_intro_codigo::play_duel() {
  if (momento == 13 && racer(7).x < 800) {
    racer(4).run(26);
  } else if (momento == 14 && racer(7).x < 650) {
    racer(7).stop();
    racer(4).jump();
  } else if (momento == 15 && racer(4).y > 219) {
    racer(4).stop();
    red_ = spawn<obj_in_pers>(racer(4).x + 100, 350);
    red_->fly(Picture::spr_misil_Ro, 36);
  } else if (momento == 16 && red_->x > 340) {
    racer(7).jump();
  } else if (momento == 17 && racer(7).y > 219) {
    racer(7).run(-26);
    racer(4).turn_back();
    racer(4).run(-26);
  } else if (momento == 18 && racer(7).x < 100) {
    racer(8).pose(Animation::Standing);
  } else if (momento == 19 && racer(7).x < 50) {
    racer(8).run(-26);
  } else {
    return false;
  }
  return true;
}

/// The chase goes to and fro, until a blue missile sends everybody the same way.
bool obj_intro_codigo::play_stampede() {
  if (momento == 20 && racer(8).x < 50) {
    racer(7).enter(-200, 30);
    racer(8).enter(-350, 30);
    for (int i = 0; i < 3; ++i) {
      yellow_.at(i) = spawn<obj_in_pers>(-400 - 50 * i, 320 + 30 * i);
      yellow_.at(i)->fly(Picture::spr_misil_AmP, 32);
    }
  } else if (momento == 21 && yellow_.back()->x > 100) {
    racer(5).enter(-200, 24);
    racer(6).enter(-300, 24);
  } else if (momento == 22 && racer(5).x > 200) {
    racer(8).enter(1000, -28);
    racer(7).enter(1050, -28);
    racer(5).stop();
    racer(6).stop();
  } else if (momento == 23 && racer(8).x < 700) {
    for (const int number : {5, 6}) {
      racer(number).turn_back();
      racer(number).run(-24);
    }
    for (const auto& missile : yellow_) missile->destroy();
  } else if (momento == 24 && racer(7).x < 50) {
    double from_x = -200;
    for (const int number : {8, 7, 5, 6, 3, 4, 1, 2}) racer(number).enter(from_x -= 50, 34);
    blue_->x = -900;
    blue_->fly(Picture::spr_misil_Az, 40);
  } else if (momento == 25 && blue_->x > 800) {
    go_to(Screen::rm_inicio);
  } else {
    return false;
  }
  return true;
}

/// The opening captions, one frame of its picture after another.
class obj_cred_ini final : public Instance {
 public:
  void on_create() override {
    show(global().by_language(Picture::spr_cred_ini_eng, Picture::spr_cred_ini));
    alpha = 0;
    set_alarm(kShowAlarm, 72);
  }

  void on_alarm(int alarm) override {
    if (alarm == kShowAlarm) {
      alpha = 1;
      x -= 10;
      if (frame < kLastFrame) set_alarm(kHideAlarm, frame == 0 ? 30 : 60);
    } else {
      alpha = 0;
      ++frame;
      set_alarm(kShowAlarm, 12);
    }
  }

 private:
  static constexpr int kShowAlarm = 0;
  static constexpr int kHideAlarm = 1;
  static constexpr int kLastFrame = 3;
};

/// The opening card leaves four seconds for this, and a late step would put the chase out of time with its music.
void load_scene_ahead(Runtime& runtime) {
  using enum Picture;
  for (const Picture layer : scenery_set(kStage).layers) runtime.load_ahead(layer);
  runtime.load_ahead(runtime.global().by_language(spr_cred_ini_eng, spr_cred_ini));
  for (int number = 1; number <= kActors; ++number) runtime.load_ahead(find_racer(number)->picture(Animation::Running));
  for (int number = 3; number <= kActors; ++number)
    runtime.load_ahead(find_racer(number)->picture(Animation::Standing));
  for (const Picture picture : {spr_sombra, spr_misil_Ve, spr_oquessa_jump, spr_kel_burn, spr_explosion, spr_kel_down,
                                spr_nopal, spr_nopal_roto, spr_kadr_jump, spr_misil_Ro, spr_misil_AmP, spr_misil_Az}) {
    runtime.load_ahead(picture);
  }
}

}  // namespace

void rm_intro(Runtime& runtime) {
  show_scenery(runtime, kStage);
  load_scene_ahead(runtime);
  runtime.spawn<obj_cred_ini>(425, 14);
  runtime.spawn<obj_intro_codigo>(400, 240);
}

}  // namespace brimwald
