/*
 * Opens a race screen with its buttons and a countdown, which loads pictures ahead at its start
 * and makes the race's objects at GO. A plan that names a builder goes through a LevelBuilder, one
 * with only a race goes straight to make_race, and one with neither starts no race. The race is
 * moved from plan to builder to controller and layout, so a plan serves for one start, while the
 * buttons are passed on as shared references.
 */
#include <utility>

#include "platform/runtime/step_clock.h"
#include "platform/runtime/widgets.h"
#include "race/camera.h"
#include "race/controller.h"
#include "race/hazards.h"
#include "race/layout.h"
#include "race/roster.h"
#include "race/rules.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr int kGoFrame = 3;
constexpr int kFadeSteps = 10;
constexpr int kReadyHaptic = 5;
constexpr int kGoHaptic = 3;

/// A mode's level builder lays out the track before it makes the race controller; the single race's countdown makes
/// the controller first. The camera comes last in both.
enum class First { Layout, Controller };

void make_race(Runtime& runtime, Race race, const RaceButtons& buttons, First first) {
  // Both lambdas move their part out of race, so each may run only once.
  const auto layout = [&](double at) { runtime.spawn<TrackLayout>(at, at, std::move(race.layout)); };
  const auto controller = [&](double at) {
    runtime.spawn<RaceController>(at, at, std::move(race.rules), std::move(race.referee), buttons);
  };
  if (first == First::Layout) {
    layout(1);
    controller(2);
  } else {
    controller(1);
    layout(2);
  }
  runtime.spawn<obj_control_y_cam>(3, 3, buttons);
}

/// Makes the objects of a mode's race, at GO.
class LevelBuilder final : public Instance {
 public:
  LevelBuilder(std::string kind, std::optional<Race> race, RaceButtons buttons)
      : kind_(std::move(kind)), race_(std::move(race)), buttons_(std::move(buttons)) {}

  std::string_view kind() const override { return kind_; }

  void on_create() override {
    // A builder can come without a race; it then leads back to the main menu.
    if (race_) {
      make_race(runtime(), std::move(*race_), buttons_, First::Layout);
    } else {
      go_to(Screen::rm_menu_principal);
    }
  }

 private:
  std::string kind_;
  std::optional<Race> race_;
  RaceButtons buttons_;
};

void load_racer_ahead(Runtime& runtime, int personaje) {
  // Character numbers start at 1: number 1 is roster entry 0, and 0 would fall outside the roster.
  const Racer& racer = roster()[personaje - 1];
  for (const Picture picture : racer.pictures) {
    // Compares pictures, not positions, so each entry that equals the winning picture is left out.
    if (picture != racer.picture(Animation::Winning)) runtime.load_ahead(picture);
  }
}

void load_race_ahead(Runtime& runtime, const RaceRules& rules) {
  Hud::load_ahead(runtime);
  load_hazards_ahead(runtime);
  for (const Picture picture : {Picture::spr_sombra, Picture::spr_power_ball, Picture::spr_meta}) {
    runtime.load_ahead(picture);
  }
  load_racer_ahead(runtime, runtime.global().personaje);
  for (const Rival& rival : rules.rivals) load_racer_ahead(runtime, rival.personaje);
}

/// Shows 3, 2, 1 and GO a second apart over the scenery and the help overlay, and starts the race at GO.
class Countdown final : public Instance {
 public:
  Countdown(RacePlan plan, RaceButtons buttons) : plan_(std::move(plan)), buttons_(std::move(buttons)) {}

  std::string_view kind() const override { return plan_.countdown; }

  void on_create() override {
    aux = spawn<Prop>(0, 0, "obj_321_controles", Picture::spr_321_controles, global().by_language(1, 0), kOverlayZ);
    z = kButtonZ;
    show(Picture::spr_321);
    play(Clip::sn_321);
    if (plan_.haptic_countdown) host().haptic(kReadyHaptic);
    host().stop(Clip::sn_menus);
    if (plan_.scenery) {
      play(plan_.music.value_or(scenery_set(*plan_.scenery).music));
      show_scenery(runtime(), *plan_.scenery);
    }
    // No camera exists until GO, so the scenery is set here as for a human at the start.
    scroll_scenery(runtime(), kStartX);
    if (plan_.race) load_race_ahead(runtime(), plan_.race->rules);
    // An alarm of one step, set again in on_alarm, makes the countdown run once per step.
    set_alarm(0, 1);
  }

  void on_alarm(int alarm) override {
    set_alarm(alarm, 1);
    const int shown_for = ++steps_ % kStepsPerSecond;
    // Fades over the first ten steps of each second: 0.7 after three, 0 from the tenth on. At the
    // full second shown_for is 0, so the next picture starts opaque.
    alpha = shown_for < kFadeSteps ? 1 - 1.0 * shown_for / kFadeSteps : 0;
    if (shown_for > 0) return;
    // Frames 1 and 2 play the clip again, frame 3 starts the race, and frame 4 removes the
    // countdown a second after GO.
    ++frame;
    if (frame < kGoFrame) play(Clip::sn_321);
    if (frame == kGoFrame) go();
    if (frame > kGoFrame) destroy();
  }

  // On the view, which is already moving while GO fades.
  void on_draw(Canvas& canvas) override {
    Canvas view = canvas.on_view();
    draw_self(view);
  }

 private:
  // Must run only once, as it moves the race out of the plan. The frame only goes up, so it equals
  // kGoFrame a single time.
  void go() {
    play(Clip::sn_vamos);
    if (plan_.haptic_countdown) host().haptic(kGoHaptic);
    aux->destroy();
    if (!plan_.builder.empty()) {
      spawn<LevelBuilder>(1, 1, plan_.builder, std::move(plan_.race), buttons_);
    } else if (plan_.race) {
      make_race(runtime(), std::move(*plan_.race), buttons_, First::Controller);
    }
  }

  RacePlan plan_;
  RaceButtons buttons_;
  Ref<Instance> aux;  ///< The help overlay.
  int steps_ = 0;
};

}  // namespace

// The buttons exist through the whole countdown but reach for the human's body when touched, which
// the controller makes only at GO. Until the camera places them they stay out of view.
void open_race(Runtime& runtime, RacePlan plan) {
  runtime.spawn<Countdown>(400, 190, std::move(plan), RaceButtons::create(runtime));
}

}  // namespace brimwald
