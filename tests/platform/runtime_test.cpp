/*
 * Pins down the rules of the step loop that the game's screens rely on: the order of events,
 * alarms, activation, screen changes, touches, messages, layers and pacing. A probe on each screen
 * notes the events it gets, and a test can hook into them to act in the middle of a step. Input is
 * fed in between steps and takes effect in the next one. Most tests compare the probe's notes with
 * an exact list, so an extra event fails them as surely as a missing one.
 */
#include <algorithm>
#include <functional>

#include "platform/runtime/step_clock.h"
#include "platform/runtime/widgets.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Notes its events, and lets a test act from within them.
class Probe final : public Instance {
 public:
  Events events;
  // Does nothing by default, because calling an empty std::function would throw.
  std::function<void(const std::string&)> react = [](const std::string&) {};

  // With the probe at 0, a touch at (10, 10) is on it and one at (500, 10) is off it.
  Probe() { box = {0, 0, 100, 100}; }
  using Instance::touch_held_on_instance;
  using Instance::touch_pressed_anywhere;
  using Instance::touch_pressed_on_instance;
  using Instance::touch_released_on_instance;

  void on_begin_step() override { note("begin"); }
  void on_alarm(int alarm) override { note("alarm" + std::to_string(alarm)); }
  void on_press() override { note("press"); }
  void on_release() override { note("release"); }
  void on_press_anywhere() override { note("anywhere"); }
  void on_key_press(Key /*key*/) override { note("key"); }
  void on_step() override { note("step"); }
  void on_collision(Instance& /*other*/) override { note("collision"); }
  void on_end_step() override { note("end"); }
  void on_draw(Canvas& /*canvas*/) override { note("draw"); }
  void on_destroy() override { note("destroy"); }
  void on_room_end() override { note("room end"); }

  bool saw(const std::string& event) const { return std::count(events.begin(), events.end(), event) > 0; }

 private:
  // The event is noted before the reaction runs, so a reaction that looks at the list finds it
  // there.
  void note(const std::string& event) {
    events.push_back(event);
    react(event);
  }
};

/// A runtime whose every screen holds one probe.
class RuntimeTest : public testing::Test {
 protected:
  // The first step brings up the first screen, so a test starts with a probe that has been drawn
  // once.
  RuntimeTest() { runtime.step(); }

  // Clears the notes first, so the list holds this step alone. A screen change replaces the probe,
  // and the list is then that of the new one.
  const Events& step() {
    probe->events.clear();
    runtime.step();
    return probe->events;
  }
  void tap(Point at, int finger = 0) {
    input.press(finger, at);
    input.release(finger, at);
  }

  RecordingHost host;
  Global global;
  // Declared before the runtime, whose screen builder assigns it, and so destroyed after the
  // runtime.
  Ref<Probe> probe;
  Runtime runtime{host, global, [this](Runtime& r, Screen) { probe = r.spawn<Probe>(0, 0); }, Screen::rm_idioma};
  Input& input = runtime.input();
};

TEST_F(RuntimeTest, AStepRunsItsEventsInOrderAndCollidesAfterMotion) {
  EXPECT_THAT(probe->events, ElementsAre("draw"));
  // The boxes span 0 to 100 and 120 to 220. Moving by 30 takes the first to 130, so they meet only
  // once the step's motion is done.
  runtime.spawn<Probe>(120, 0)->contact = Instance::Contact::Touchable;
  probe->contact = Instance::Contact::Toucher;
  probe->hspeed = 30;
  probe->react = [&](const std::string& event) {
    // An alarm of 1 set at the beginning of a step goes off in that same step.
    if (event == "begin") probe->set_alarm(3, 1);
  };
  tap({10, 10});
  input.press_key(Key::Up);
  EXPECT_THAT(step(), ElementsAre("begin", "alarm3", "press", "release", "anywhere", "key", "step", "collision", "end",
                                  "draw"));
  step();
  EXPECT_FALSE(probe->saw("key") || probe->saw("press"));
}

TEST_F(RuntimeTest, HigherIsDrawnOverLowerAndAmongEqualsNewerOverOlder) {
  // The second number is the height. At equal height 5 the prop at x 1 was made first, so it is
  // drawn before the one at x 3.
  for (const auto& [x, z] : {std::pair{1, 5}, {2, -1}, {3, 5}, {4, 0}}) {
    runtime.spawn<Prop>(x, 0, "obj_nopal", Picture::spr_nopal, 0, z);
  }
  std::vector<double> back_to_front;
  for (const Draw& draw : runtime.step().draws) back_to_front.push_back(draw.at.x);
  EXPECT_THAT(back_to_front, ElementsAre(2, 4, 1, 3));
}

TEST_F(RuntimeTest, AnAlarmSetByAnAlarmGetsItsFullTime) {
  probe->react = [&](const std::string& event) {
    if (event == "alarm0") probe->set_alarm(1, 2);
  };
  probe->set_alarm(0, 1);
  // Alarm 0 goes off in the first step and sets alarm 1 to 2, which is due in the third. Were
  // alarm 1 counted down in the step that set it, it would come a step early.
  for (const bool due : {false, false, true, false}) {
    step();
    EXPECT_EQ(probe->saw("alarm1"), due);
  }
}

TEST_F(RuntimeTest, ANewInstanceSitsOutThePhaseThatMadeIt) {
  Ref<Probe> made;
  probe->react = [&](const std::string& event) {
    if (event == "step") made = runtime.spawn<Probe>(0, 0);
  };
  step();
  // Made during the step phase, it misses that phase but takes part in the later ones of the same
  // step.
  EXPECT_THAT(made->events, ElementsAre("end", "draw"));
}

TEST_F(RuntimeTest, ADeactivatedInstanceStandsStillWithItsAlarms) {
  probe->hspeed = 5;
  probe->set_alarm(0, 1);
  // The spawned probe is the one kept active, so the fixture's own is put to sleep.
  runtime.deactivate_all_but(*runtime.spawn<Probe>(0, 0));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_EQ(probe->x, 0);
  runtime.activate_all();
  step();
  // The alarm still had its one step to go when the probe woke.
  EXPECT_TRUE(probe->saw("alarm0"));
}

TEST_F(RuntimeTest, TheLastRequestChangesTheScreenAfterTheDraw) {
  // The notes are kept outside the probe, which is gone once the screen has changed.
  Events events;
  const Ref<Probe> old = probe;
  probe->react = [&](const std::string& event) {
    events.push_back(event);
    if (event == "begin") runtime.go_to(Screen::rm_mas);
    if (event == "step") runtime.go_to(Screen::rm_bios);
  };
  runtime.step();
  // The first request does not cut the step short: the remaining events still run, and the end of
  // the room comes after the draw.
  EXPECT_THAT(events, ElementsAre("begin", "step", "end", "draw", "room end"));
  EXPECT_EQ(runtime.screen(), Screen::rm_bios);
  EXPECT_FALSE(old);
}

TEST_F(RuntimeTest, AScreenEndsForDeactivatedInstancesTooAndLeavesNoLayerBehind) {
  Events events;
  probe->react = [&](const std::string& event) { events.push_back(event); };
  runtime.layers[2].picture = Picture::bg_mexico_ground;
  runtime.deactivate_all_but(*runtime.spawn<Probe>(0, 0));
  runtime.go_to(Screen::rm_mas);
  // Probes put nothing in the draw list, so any picture here would be the old screen's layer.
  EXPECT_THAT(runtime.step().draws, IsEmpty());
  EXPECT_THAT(events, ElementsAre("room end"));
}

// Two taps with one finger between two steps: each is pressed, down and released in the next step, and neither after.
TEST_F(RuntimeTest, ATapBetweenTwoStepsIsPressedDownAndReleasedInTheNextOnly) {
  // This box spans 450 to 550, so each of the two taps lands on just one probe.
  const Ref<Probe> other = runtime.spawn<Probe>(450, 0);
  tap({500, 10});
  tap({10, 10});
  for (const bool seen : {true, false}) {
    step();
    for (const Probe* tapped : {probe.get(), other.get()}) {
      EXPECT_EQ(tapped->touch_pressed_on_instance(), seen);
      EXPECT_EQ(tapped->touch_held_on_instance(), seen);
      EXPECT_EQ(tapped->touch_released_on_instance(), seen);
    }
  }
}

TEST_F(RuntimeTest, ASlidingFingerHoldsButNeitherPressesNorReleasesElsewhere) {
  input.press(1, {500, 10});
  input.move(1, {10, 10});
  step();
  EXPECT_TRUE(probe->touch_held_on_instance());
  EXPECT_FALSE(probe->touch_pressed_on_instance());

  // The finger's point moves with the view, from 10 to 210 in the room, and off the probe. The
  // answer follows at once, without a step.
  runtime.view_x = 200;  // The view moves under the resting finger.
  EXPECT_FALSE(probe->touch_held_on_instance());
  runtime.view_x = 0;
  input.release(1, {500, 10});
  step();
  EXPECT_FALSE(probe->touch_released_on_instance());
}

TEST_F(RuntimeTest, TenFingersCountAndAnEleventhDoesNot) {
  for (int finger = 0; finger < 9; ++finger) input.press(finger, {500, 10});
  input.press(9, {10, 10});
  step();
  EXPECT_TRUE(probe->touch_pressed_on_instance());
  // Fingers 0 to 9 are down, so this press must give no event at all, not even the one for a press
  // anywhere.
  input.press(10, {10, 10});
  // A cancelled finger goes away without a release.
  input.cancel(9);
  EXPECT_THAT(step(), ElementsAre("begin", "step", "end", "draw"));
  EXPECT_FALSE(probe->touch_held_on_instance());
}

TEST_F(RuntimeTest, AFingerWhoseReleaseWasLostDoesNotStayDown) {
  input.press(0, {10, 10});
  step();
  // The same finger presses again without having been released. The new touch replaces the old,
  // which ends without a release on the probe.
  tap({500, 10});
  step();
  EXPECT_FALSE(probe->touch_held_on_instance() || probe->saw("release"));
  step();
  EXPECT_FALSE(input.touched(Touch::Down, kView));
}

TEST_F(RuntimeTest, ATouchInTheMarginsIsOnNoInstance) {
  // The box now spans 790 to 890 and would hold the touch at 820, so only the edge of the view
  // keeps it off.
  probe->x = 790;
  tap({820, 10});
  step();
  EXPECT_TRUE(probe->touch_pressed_anywhere());
  EXPECT_FALSE(probe->touch_pressed_on_instance());
}

TEST_F(RuntimeTest, AFingerFromAnEarlierScreenGivesNoRelease) {
  input.press(0, {10, 10});
  runtime.go_to(Screen::rm_mas);
  runtime.step();
  input.release(0, {10, 10});
  // The probe is now the new screen's, and the finger went down before it existed.
  step();
  EXPECT_FALSE(probe->saw("release"));
}

TEST_F(RuntimeTest, AMessageHoldsTheGameUntilATapThatReachesNothing) {
  runtime.show_message("Hola");
  step();
  // The game is held completely, so not even a draw event arrives.
  EXPECT_THAT(step(), IsEmpty());
  input.press(0, {10, 10});
  // The press closes the message and the game runs again in the same step, but neither this press
  // nor its later release reaches the probe.
  EXPECT_THAT(step(), ElementsAre("begin", "step", "end", "draw"));
  input.release(0, {10, 10});
  EXPECT_THAT(step(), ElementsAre("begin", "step", "end", "draw"));
}

TEST_F(RuntimeTest, ALayerCoversTheViewWhereverThatIs) {
  runtime.layers[0] = {.picture = Picture::bg_mexico_sky, .x = -141};
  for (const double view_x : {-20.0, 659.0, 1000.0, 10060.5}) {
    runtime.view_x = view_x;
    double covered = 0;
    for (const Draw& tile : runtime.step().draws) {
      // Each tile must begin no further right than the one before it ended, or a gap would show.
      // Positions are relative to the view, so cover starts at 0 wherever the view stands.
      EXPECT_LE(runtime.atlas().quad(tile)->target.left, covered);
      covered = runtime.atlas().quad(tile)->target.right;
    }
    EXPECT_GE(covered, kViewWidth) << view_x;
  }
}

TEST_F(RuntimeTest, AQuadMirrorsAboutTheOriginAndBlendsWhenFaded) {
  const auto quad = [&](Look look) { return *runtime.atlas().quad({.picture = Picture::bg_mexico_sky, .look = look}); };
  const Quad plain = quad({});
  const Quad changed = quad({.alpha = 0.5, .xscale = -1});
  EXPECT_TRUE(plain.opaque && !plain.mirrored);
  EXPECT_TRUE(!changed.opaque && changed.mirrored);
  // Drawn at 0, a picture from l to r becomes one from -r to -l when mirrored.
  EXPECT_EQ(changed.target.left, -plain.target.right);
}

TEST(StepClock, KeepsTwelveStepsASecondAndDoesNotCatchUpAfterAStall) {
  StepClock clock(0);
  const auto steps_between = [&](int from_ms, int to_ms) {
    int steps = 0;
    // The clock is asked every 7 ms and gives at most one step for each call.
    for (int ms = from_ms; ms < to_ms; ms += 7) steps += clock.take_step(ms / 1000.0) ? 1 : 0;
    return steps;
  };
  // The first step is due at once, and 119 more intervals of a twelfth of a second take about 9.92
  // seconds, which makes 120.
  EXPECT_EQ(steps_between(0, 9990), 120);
  // Making up for the stall of five seconds would add some 60 steps to these 12.
  EXPECT_EQ(steps_between(15000, 15990), 12);
}

}  // namespace
}  // namespace brimwald
