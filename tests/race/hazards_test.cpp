/*
 * Places missiles, cacti, lightning and power balls among the racers and checks whom they strike,
 * for how long, and what remains on the track afterwards. Hazards are spawned directly, laid out
 * with the race, or made by using a power-up, and then act as the steps run. Several tests move a
 * racer or a ball by hand between steps, so that a contact happens in a known step.
 */
#include "race/hazards.h"

#include "tests/race/race_test.h"

namespace brimwald {
namespace {

using Hazards = RaceTest;

TEST_F(Hazards, EachMissileHitsInItsOwnWay) {
  struct Case {
    PowerUp power_up;
    const char* kind;
    double rival_x;
    int countdown;
    bool cries, flies_on;
  };
  for (const Case& c : {Case{PowerUp::RedMissile, "obj_misil_rojo", 720, 20, true, false},
                        {PowerUp::BlueMissile, "obj_misil_azul", 720, 20, true, true},
                        {PowerUp::GreenMissile, "obj_misil_verde", -280, 20, true, false},
                        {PowerUp::YellowMissiles, "obj_misil_amarillo1", 720, 15, false, false}}) {
    SCOPED_TRACE(c.kind);
    start({.rivals = {{.personaje = 7, .x = c.rival_x, .y = 120}}});
    use(c.power_up);
    EXPECT_EQ(all(c.kind).size(), c.power_up == PowerUp::YellowMissiles ? 3 : 1);
    // Above 0 rules out both a hit before the missile has flown and the -1 of no hit at all.
    ASSERT_GT(steps_until([&] { return body(1).quemado; }), 0);
    EXPECT_EQ(body(1).recuperandose, c.countdown);
    EXPECT_EQ(host.times_played(Clip::sn_oqu3a) > 0, c.cries);
    EXPECT_FALSE(body(0).is_hit());
    EXPECT_FALSE(all("obj_explosion").empty());
    run_steps(30);
    EXPECT_EQ(!all(c.kind).empty(), c.flies_on);
    EXPECT_TRUE(all("obj_explosion").empty());
  }
}

TEST_F(Hazards, OneCactusFellsOneRacerAndLeavesItsDetector) {
  start({.rivals = {{.personaje = 13}}});
  // Detectors stand on both sides of the cactus in spawn order, so the human's fall can't depend
  // on which of them is handled first.
  runtime().spawn<obj_nopal_detector>(320, 300);
  runtime().spawn<obj_nopal>(300, 300);
  runtime().spawn<obj_nopal_detector>(320, 300);
  run_steps(1);
  EXPECT_TRUE(body(0).tirado) << "no warning may take the place of the hit";
  EXPECT_FALSE(body(1).tirado);
  EXPECT_TRUE(body(1).prepara_salto);
  // Two are spawned here; the third belongs to the cactus and outlives it.
  EXPECT_EQ(all("obj_nopal_detector").size(), 3);
  EXPECT_EQ(steps_until([&] { return all("obj_nopal_roto").empty(); }), 22);
}

TEST_F(Hazards, LightningStrikesInEachOfItsSteps) {
  start({.rivals = {{.personaje = 13, .x = 720}}});
  use(PowerUp::Lightning);
  EXPECT_EQ(steps_until([&] { return all("obj_rayo").empty(); }), 10);
  EXPECT_EQ(host.times_played(Clip::sn_urz3a), 9);
  EXPECT_TRUE(body(1).electrocutado);
}

TEST_F(Hazards, TheGhostPassesThroughAllButStillTaunts) {
  start({.rivals = {{.personaje = 13, .x = 2000, .push_bound = 6}}, .ghost_rivals = true},
        {.balls = {3200}, .cacti = {2500}});
  runtime().spawn<Missile>(3000, 320, Hit::GreenMissile, -30);
  // A hit or a jump also ends the wait, so the position checked next tells whether the ghost
  // really got past the cactus, the missile and the ball.
  EXPECT_GT(steps_until([&] { return body(1).x > 3600 || body(1).is_hit() || body(1).salto; }), 0);
  EXPECT_GT(body(1).x, 3600);
  EXPECT_EQ(all("obj_nopal").size(), 1);
  EXPECT_EQ(all("obj_voz_burla").size(), 2);
  EXPECT_EQ(host.times_played(Clip::sn_urz2a2) + host.times_played(Clip::sn_urz2b2) + host.times_played(Clip::sn_urz2c),
            1);
}

TEST_F(Hazards, TheBallGivesWhatItShowsToAllWhoTouchItAndToTheirNamesakes) {
  const std::vector<int> code_of_frame = {1, 5, 3, 7, 2, 6, 4, 8};
  global().personaje = 1;
  for (int frame = 0; frame < 8; ++frame) {
    start({.rivals = {{.personaje = 2}}}, {.balls = {320}, .ball_speed = 0});
    // The ball shows its eight frames in turn, one a step. With the step after the move, frame + 8
    // steps have run, which brings it back to the wanted frame.
    run_steps(frame + 7);
    Instance& ball = find("obj_power_ball");
    // Brings the ball down to the racers for a single step; once touched it waits 1000 higher, at
    // -750.
    ball.y = 250;
    run_steps(1);
    ASSERT_EQ(ball.frame, frame);
    EXPECT_EQ(static_cast<int>(body().powerup), code_of_frame[frame]);
    EXPECT_EQ(drawn(Picture::spr_iconos).at(0).frame, code_of_frame[frame]);
    EXPECT_EQ(ball.y, -750);
    // Out of the racers' reach, so that its return after 18 steps isn't another touch.
    ball.x = 900;
    EXPECT_EQ(steps_until([&] { return ball.y == 250; }), 18);
    // Completes the 25 steps a rival waits before using a power-up: 1 + 18 + 6.
    run_steps(6);
    if (code_of_frame[frame] == 8) {
      EXPECT_EQ(all("obj_rayo").size(), 7) << "the rival and six parked slots";
    }
  }
}

TEST_F(Hazards, ABallLeftBehindComesRoundAgain) {
  start({}, {.balls = {1000}, .ball_speed = 0});
  // A ball may fall exactly 1500 behind the human. One more, at 2501, and it reappears 1000 ahead
  // of him, at 3501.
  for (const auto& [human_x, ball_x] : {std::pair{2500, 1000}, {2501, 3501}}) {
    body().x = human_x;
    run_steps(1);
    EXPECT_EQ(find("obj_power_ball").x, ball_x);
  }
}

TEST_F(Hazards, AGrantGoesByWhereTheBossStands) {
  const Grant grant{.first = 60,
                    .period = 70,
                    .ahead = PowerUp::Invisibility,
                    .far_behind = PowerUp::Burst,
                    .otherwise = PowerUp::Cactus};
  // A lead of 1 is ahead, 0 down to -800 takes the ordinary choice, and -801 is far behind. Each
  // clip stands for the power-up that plays it.
  for (const auto& [lead, clip] :
       {std::pair{1, Clip::sn_pop}, {0, Clip::sn_nopal}, {-800, Clip::sn_nopal}, {-801, Clip::sn_run}}) {
    start({.rivals = {{.x = kStartX + lead}}, .grants = {grant}});
    // A plain copy, because not every compiler lets a lambda capture a structured binding.
    const Clip heard = clip;
    EXPECT_EQ(steps_until([&] { return host.times_played(heard) == 1; }), 60 + 24) << lead;
    // Using the first power-up may have moved the rival, so he goes back to the same lead before
    // the second grant is chosen.
    body(1).x = kStartX + lead;
    body(1).hspeed = 0;
    EXPECT_EQ(steps_until([&] { return host.times_played(heard) == 2; }), 70) << lead;
  }
}

// Positions are relative to the racer, so a negative x is behind. The detector lies 100 further
// back than its cactus, and a pursuer meets it first.
TEST_F(Hazards, EachPowerUpSetsOutFromItsPlaceAndIsFelt) {
  using Made = std::vector<std::array<double, 3>>;  // x and y from the racer, and speed.
  struct Case {
    PowerUp power_up;
    const char* kind;
    int haptic;
    Made made;
  };
  for (const Case& c :
       {Case{PowerUp::RedMissile, "obj_misil_rojo", 86, {{150, 150, 50}}},
        {PowerUp::BlueMissile, "obj_misil_azul", 89, {{150, 150, 50}}},
        {PowerUp::GreenMissile, "obj_misil_verde", 86, {{-70, 150, -30}}},
        {PowerUp::YellowMissiles, "obj_misil_amarillo1", 32, {{150, 150, 40}, {180, 130, 50}, {210, 110, 60}}},
        {PowerUp::Cactus, "obj_nopal", 93, {{-110, 70, 0}}},
        {PowerUp::Cactus, "obj_nopal_detector", 93, {{-210, 70, 0}}},
        {PowerUp::Lightning, "obj_rayo", 82, {{550, -190, 0}}}}) {
    start();
    host.haptics.clear();
    use(c.power_up);
    Made made;
    for (const Instance* one : all(c.kind)) made.push_back({one->x - body().x, one->y - body().y, one->hspeed});
    EXPECT_EQ(made, c.made) << c.kind;
    EXPECT_THAT(host.haptics, testing::ElementsAre(c.haptic)) << c.kind;
  }
}

TEST_F(Hazards, TheHumanRunsThroughACactusDetector) {
  start();
  runtime().spawn<obj_nopal_detector>(320, 300);
  run_steps(2);
  EXPECT_FALSE(body().is_hit() || body().salto);
}

}  // namespace
}  // namespace brimwald
