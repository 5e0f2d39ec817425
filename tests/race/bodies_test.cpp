/*
 * Steps racers through a race on an otherwise empty track and checks how speed, jumps, hits and
 * power-ups change them. The tests write a racer's fields or press buttons, run steps, then read
 * the same fields, pictures and haptics. Slot 0 is the human and slot 1 the rival, who differ in
 * drag and in what a request to jump does. Expected values are exact and counted in steps, so the
 * order of work within a step matters.
 */
#include "tests/race/race_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using Bodies = RaceTest;

TEST_F(Bodies, DragGoesByTheBandOfTheCappedSpeed) {
  struct Case {
    double speed, human, rival;
  };
  start();
  // Drag for human and rival is 0.5 and 1 up to speed 15, 1.5 and 2 up to 30, and 2.5 for both
  // above that. Speed is first capped at 40, so 90 gives 40 - 2.5 = 37.5, and it stops at 0
  // instead of turning negative.
  for (const Case c :
       {Case{0.4, 0, 0}, {15, 14.5, 14}, {16, 14.5, 14}, {30, 28.5, 28}, {31, 28.5, 28.5}, {90, 37.5, 37.5}}) {
    body(0).hspeed = body(1).hspeed = c.speed;
    run_steps(1);
    EXPECT_EQ(body(0).hspeed, c.human) << c.speed;
    EXPECT_EQ(body(1).hspeed, c.rival) << c.speed;
  }
}

TEST_F(Bodies, AFullJumpFollowsItsArcAndKeepsTheHumansSpeed) {
  start();
  body().hspeed = 32.5;
  tap("obj_btn_salto");
  EXPECT_EQ(find("obj_btn_salto").alpha, 0);
  std::vector<double> heights;
  while (body().salto) {
    EXPECT_EQ(body().hspeed, 30);
    tap("obj_boton_correrI");
    heights.push_back(190 - find("obj_kelvaro").y);
  }
  // The rise starts at 60 a step and loses 10 each step: 60, 110, 150 and so on, back to the
  // ground in the thirteenth.
  EXPECT_THAT(heights, ElementsAre(60, 110, 150, 180, 200, 210, 210, 200, 180, 150, 110, 60, 0));
  EXPECT_EQ(steps_until([&] { return body().energia == 10; }), 32 - 13);
}

TEST_F(Bodies, OneFingerHoldsJumpWhileAnotherTapsRun) {
  start();
  input().press(1, {790, 290});  // High in the jump button's column.
  tap_at({290, 290});
  EXPECT_TRUE(body().salto);
  EXPECT_EQ(body().hspeed, 9.5);
  EXPECT_THAT(host.haptics, ElementsAre(1, 3));
  run_steps(13);
  EXPECT_FALSE(body().salto);
  run_steps(1);
  // The finger still rests on the button, so a new jump follows the landing. Its speed is -6 times
  // the energy, here only what 14 steps refilled.
  EXPECT_EQ(body().vspeed, -6 * 14 * kRefillNormal);
}

TEST_F(Bodies, EachHitHoldsTheRacerForItsTime) {
  struct Case {
    Hit hit;
    int burnt, down, electrocuted, haptic;
  };
  for (const Case c : {Case{Hit::RedMissile, 10, 10, 0, 81},
                       {Hit::YellowMissile, 5, 10, 0, 81},
                       {Hit::Cactus, 0, 10, 0, 77},
                       {Hit::Lightning, 0, 0, 8, 28}}) {
    start({.impact_haptics = true});
    // Starting a race doesn't clear the haptics, so each case must.
    host.haptics.clear();
    body().hspeed = 30;
    global().ins_sprite_rival[0]->colision = c.hit;
    run_steps(1);
    std::map<Picture, int> shown;
    while (body().is_hit()) {
      tap("obj_boton_correrI");
      ++shown[*find("obj_kelvaro").picture];
    }
    EXPECT_EQ(shown[Picture::spr_kel_burn], c.burnt);
    EXPECT_EQ(shown[Picture::spr_kel_down], c.down);
    EXPECT_EQ(shown[Picture::spr_kel_electro], c.electrocuted);
    EXPECT_THAT(host.haptics, ElementsAre(c.haptic));
  }
}

TEST_F(Bodies, ARivalUsesOnlyItsLatestPowerUpAfterTheDelay) {
  start();
  body(1).powerup = PowerUp::Cactus;
  run_steps(10);
  body(1).powerup = PowerUp::Lightning;
  run_steps(1);
  // Lightning restarts the wait: one step above and 24 here make 25, and the cactus it replaced is
  // never dropped.
  EXPECT_EQ(steps_until([&] { return !all("obj_rayo").empty(); }), 24);
  EXPECT_EQ(find("obj_rayo").x, 1220 + 550);
  EXPECT_TRUE(all("obj_nopal").empty());
  EXPECT_THAT(host.haptics, ElementsAre(82));
}

TEST_F(Bodies, TheBurstCarriesOneStepPastTheCap) {
  start();
  body().hspeed = 40;
  use(PowerUp::Burst);
  // The burst adds 80 after the cap, and drag takes 2.5: 40 + 80 - 2.5. The next step caps the
  // speed again.
  EXPECT_EQ(body().hspeed, 117.5);
  EXPECT_TRUE(drawn(Picture::spr_barra_velocidad).empty());
  run_steps(1);
  EXPECT_EQ(body().hspeed, 37.5);
  EXPECT_EQ(body().powerup, PowerUp::None);
}

TEST_F(Bodies, AHitTakenWhileTurningInvisibleWaitsForItsEnd) {
  start();
  global().ins_sprite_rival[0]->colision = Hit::Cactus;
  use(PowerUp::Invisibility);
  EXPECT_EQ(find("obj_kelvaro").alpha, 0.3);
  EXPECT_EQ(steps_until([&] { return body().tirado; }), 72);
}

TEST_F(Bodies, ARivalJumpsOnlyInsideTheApproachZoneOfTheLastBall) {
  // The zone lies strictly between 150 and 200 before the ball at 2000. At 675 the rival is 175
  // short of the ball at 1500, which must not count.
  for (const auto& [distance, jumps] : {std::pair{200, false}, {199, true}, {151, true}, {150, false}, {675, false}}) {
    start({.rivals = {{.x = 2000.0 - distance}}}, {.balls = {1500, 2000}, .ball_speed = 0});
    run_steps(1);
    EXPECT_EQ(body(1).salto, jumps) << distance;
  }
}

TEST_F(Bodies, ThePictureGoesByTheSpeedLeftAfterTheDrag) {
  start();
  for (const auto& [speed, picture] :
       {std::pair{10.5, Picture::spr_kel_run}, {10, Picture::spr_kel_walk}, {0.5, Picture::spr_kel_normal}}) {
    body().hspeed = speed;
    run_steps(1);
    EXPECT_EQ(find("obj_kelvaro").picture, picture) << speed;
  }
}

TEST_F(Bodies, AFingerRestingOnRunIsOneTap) {
  start();
  input().press(1, middle_of("obj_boton_correrI"));
  run_steps(3);
  // One push of 10, less three steps of 0.5 drag; a push on each step would give far more.
  EXPECT_EQ(body().hspeed, 8.5);
  EXPECT_EQ(find("obj_boton_correrI").frame, 1);
  input().release(1, middle_of("obj_boton_correrI"));
  run_steps(1);
  EXPECT_EQ(find("obj_boton_correrI").frame, 0);
}

TEST_F(Bodies, AJumpAskedInTheAirIsDroppedForTheHumanButKeptForARival) {
  start({.rivals = {{.refill = kRefillSlow, .x = 1220}}});
  body(1).prepara_salto = true;
  tap("obj_btn_salto");
  body(1).prepara_salto = true;
  body(1).hspeed = 10;
  tap("obj_btn_salto");
  EXPECT_EQ(body(1).hspeed, 9) << "a rival is braked in the air too";
  run_steps(12);
  EXPECT_FALSE(body(0).salto);
  // The kept request starts a second jump on 13 steps of refill, and the 10 is one step of
  // gravity.
  EXPECT_EQ(body(1).vspeed, -6 * 13 * kRefillSlow + 10);
}

TEST_F(Bodies, AHitHumanCannotAskForAJumpAndAnEarlierRequestWaits) {
  start();
  body().take(Hit::Cactus);
  tap("obj_btn_salto");
  EXPECT_EQ(steps_until([&] { return body().salto; }), -1);

  body().take(Hit::Cactus);
  body().prepara_salto = true;
  EXPECT_EQ(steps_until([&] { return body().salto; }), 10);

  body().take(Hit::Cactus);
  // The cactus struck just after take-off: 12 steps of flight remain, then 10 on the ground.
  EXPECT_EQ(steps_until([&] { return !body().is_hit(); }), 12 + 10) << "lying down counts only on the ground";
}

TEST_F(Bodies, AHitRivalIsNotPushedAndAMissileStretchesItsElectrocution) {
  start({.rivals = {{.personaje = 13, .x = 1220, .push_bound = 5}}});
  body(1).take(Hit::Lightning);
  body(1).take(Hit::RedMissile);
  const double hit_at = body(1).x;
  // Lightning alone holds a racer for 8 steps; the missile stretches that to 20 without changing
  // the picture.
  run_steps(19);
  EXPECT_EQ(find("obj_urzella").picture, Picture::spr_urzella_electro);
  EXPECT_EQ(steps_until([&] { return !body(1).is_hit(); }), 1);
  EXPECT_EQ(body(1).x, hit_at);
}

TEST_F(Bodies, ARivalsInvisibilityEnds) {
  start();
  body(1).powerup = PowerUp::Invisibility;
  run_steps(25);
  EXPECT_EQ(steps_until([&] { return find("obj_urzella").alpha == 1; }), 72);
}

}  // namespace
}  // namespace brimwald
