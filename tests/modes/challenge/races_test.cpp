/*
 * Runs the 24 challenge races and checks how each is built, won, lost and saved. Numbers 1 to 8
 * are time trials run alone, 9 to 16 have a ghost as rival and 17 to 24 a boss, with the eight
 * backgrounds repeating in each group. The tests either place the bodies and cross the line by
 * hand, for exact steps and positions, or let a bot tap through the race. The fixture adds a way
 * to see which power-up a boss is handed in a given step.
 */
#include <algorithm>
#include <map>

#include "race/character.h"
#include "race/scenery.h"
#include "tests/modes/challenge/challenge_test.h"
#include "tests/support/bot.h"

namespace brimwald {
namespace {

using testing::HasSubstr;

class ChallengeRaces : public ChallengeTest {
 protected:
  /// Holds the boss at a lead over the human for so many steps, and gives what it is handed in the last one.
  PowerUp granted(int steps, double lead) {
    // Positions are set again before each step, so the lead is the same whenever the game looks at
    // it. A grant before the last step is reported as a failure, which pins the grant to one exact
    // step rather than to some time within the span.
    for (int step = 1; step <= steps; ++step) {
      body(0).x = 5000;
      body(1).x = 5000 + lead;
      body(1).hspeed = 0;
      // Cleared before the step, so that a value left from an earlier one cannot pass for a new
      // grant.
      watcher_->seen = PowerUp::None;
      run_steps(1);
      if (step < steps && watcher_->seen != PowerUp::None) ADD_FAILURE() << "a grant came early, at step " << step;
    }
    return watcher_->seen;
  }

  void start_watching_grants(int number) {
    start_challenge(number);
    // Puts the ball far off the track, so that what shows up in the boss's hand was handed to it
    // and not picked up.
    find("obj_power_ball").y = -5000;
    watcher_ = runtime().spawn<Watcher>(0, 0);
  }

 private:
  /// The boss's body takes a code out of its hand in the same step, so this looks in between.
  struct Watcher final : Instance {
    void on_step() override { seen = global().ins_rival[1]->powerup; }
    PowerUp seen = PowerUp::None;
  };
  // Belongs to the race started last; start_watching_grants has to run before granted, which reads
  // through it.
  Ref<Watcher> watcher_;
};

TEST_F(ChallengeRaces, EachIsBuiltOnItsBackgroundAndSavedUnderItsOwnKey) {
  for (int number = 1; number <= kChallenges; ++number) {
    SCOPED_TRACE(number);
    const auto two_digits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // Challenges 1, 9 and 17 share background 1, and 8, 16 and 24 share background 8.
    const int background = (number - 1) % 8 + 1;
    start_challenge(number);
    EXPECT_EQ(all("obj_d_" + two_digits(number)).size(), 1U);
    EXPECT_EQ(all("obj_d_" + two_digits(number) + "_control").size(), 1U);
    // The challenge's object has to be placed ahead of its control object.
    EXPECT_LT(place_of("obj_d_" + two_digits(number)), place_of("obj_d_" + two_digits(number) + "_control"));
    // The values 0 to 2 are the sceneries of the cup races, so background 1 is scenery 3 and
    // background 8 is scenery 10.
    const ScenerySet& scenery = scenery_set(static_cast<Scenery>(background + 2));
    EXPECT_EQ(runtime().layers[1].picture, scenery.layers[1]);
    EXPECT_TRUE(host.is_playing(scenery.music));

    const bool alone = number <= 8;
    EXPECT_EQ(body().x, alone ? 200 : 220);
    EXPECT_EQ(all("obj_power_ball").empty(), alone);
    EXPECT_EQ(all("obj_1234").empty(), alone);
    EXPECT_EQ(!global().ins_rival[1], alone);
    if (!alone) {
      EXPECT_EQ(kind_of(body(1)), number <= 16 ? "obj_jugadorCPU_ghost" : "obj_jugadorCPU");
      // The rival goes with the background: backgrounds 1 to 8 bring characters 9 to 16, so
      // challenges 11 and 19 both have character 11.
      EXPECT_EQ(body(1).personaje, 8 + background);
      // The boss of challenge 21 starts 280 ahead of the human; the other rivals start level.
      EXPECT_EQ(body(1).x, number == 21 ? 500 : 220);
    }

    cross_line({0});
    EXPECT_EQ(screen(), Screen::rm_d_resultados);
    // Keys count from 0: challenge 1 is saved as d00 and challenge 24 as d23.
    EXPECT_THAT(host.progress.text, HasSubstr('d' + two_digits(number - 1) + '='));
    // Wins stay ticked from race to race within the test, so after challenge n there are n ticks.
    EXPECT_EQ(std::count(global().d_palomita.begin(), global().d_palomita.end(), 1), number);
  }
}

TEST_F(ChallengeRaces, ATimeTrialIsWonUpToTheLastStepBeforeItsLimit) {
  struct Case {
    int number, steps;
    bool won;
  };
  // The limits are 35 and 28 seconds at twelve steps each, 420 and 336 steps, and reaching the
  // limit already loses. At 62 seconds the seconds part alone would read 2, so the minutes must
  // count too. Losses come before the win of the same challenge, because a tick once earned would
  // stay and spoil their check.
  const std::vector<Case> cases = {
      {1, 420, false}, {1, 62 * 12, false}, {1, 419, true}, {8, 336, false}, {8, 335, true}};
  for (const auto& [number, steps, won] : cases) {
    SCOPED_TRACE(steps);
    start_challenge(number);
    // Leaves one step for the crossing itself.
    run_steps(steps - 1);
    cross_line({0});
    EXPECT_EQ(screen(), won ? Screen::rm_d_resultados : Screen::rm_d_continue);
    EXPECT_EQ(global().w_personaje, won ? 8 : 0);
    EXPECT_EQ(global().d_palomita.at(number - 1), won ? 1 : 0);
  }
}

TEST_F(ChallengeRaces, ARivalWhoCrossesFirstOrInTheSameStepWinsAndNothingIsSaved) {
  for (const int number : {11, 19}) {
    for (const bool dead_heat : {false, true}) {
      start_challenge(number);
      // Puts the human over the line as well, so both are past it in the same step; the win still
      // goes to the rival.
      if (dead_heat) body(0).x = kFinishX + 30;
      cross_line({1});
      EXPECT_EQ(screen(), Screen::rm_d_continue);
      EXPECT_EQ(global().w_personaje, 11);
      EXPECT_EQ(global().d_palomita.at(number - 1), 0);
      EXPECT_EQ(host.progress.text, "");
    }
  }
}

TEST_F(ChallengeRaces, AWinIsShownButNotWrittenWhenAlreadyDoneOrWithoutAFile) {
  // Done in another game of the same file since this one started; a save would write "d00=1".
  host.progress.text = "[puntos]\nd00 = 1\n";
  start_challenge(1);
  cross_line({0});
  EXPECT_EQ(screen(), Screen::rm_d_resultados);
  EXPECT_EQ(host.progress.text, "[puntos]\nd00 = 1\n");
  // The tick found in the file is taken over, although nothing is written.
  EXPECT_EQ(global().d_palomita[0], 1);

  host.progress = {};
  start_challenge(2);
  cross_line({0});
  EXPECT_EQ(screen(), Screen::rm_d_resultados);
  // With no file to save to, the win is shown but leaves no tick either.
  EXPECT_EQ(global().d_palomita[1], 0);
}

TEST_F(ChallengeRaces, CactiStopTheHumanInEveryKindButMissilesOnlyAgainstABoss) {
  for (const int number : {1, 9, 17}) {
    for (const Hit hit : {Hit::Cactus, Hit::RedMissile}) {
      start_challenge(number);
      // The collision is planted directly, so no cactus or missile has to be brought to the human
      // first.
      global().ins_sprite_rival[0]->colision = hit;
      run_steps(1);
      EXPECT_EQ(body().is_hit(), hit == Hit::Cactus || number == 17) << number;
    }
  }
  EXPECT_THAT(host.haptics, testing::IsEmpty());
}

TEST_F(ChallengeRaces, TheGhostRunsThroughTheCactiAndLeavesThemStanding) {
  start_challenge(16);
  const std::size_t cacti = all("obj_nopal").size();
  // Stops 50 short of the line so that the cacti are counted while the race is still on; the ten
  // steps after that carry the ghost across.
  for (int step = 0; step < 600 && body(1).x < kFinishX - 50; ++step) {
    run_steps(1);
    ASSERT_FALSE(body(1).is_hit() || body(1).salto);
  }
  EXPECT_EQ(all("obj_nopal").size(), cacti);
  run_steps(10);
  EXPECT_EQ(screen(), Screen::rm_d_continue);
}

TEST_F(ChallengeRaces, EveryRivalBeatsAnIdlerAndTheLastGhostDoesItSoonerThanTheFirst) {
  std::map<int, int> steps;
  for (int number = 9; number <= kChallenges; ++number) {
    start_challenge(number);
    steps[number] = Bot(*this, 0).finish_race();
    EXPECT_EQ(screen(), Screen::rm_d_continue) << number;
  }
  // The difference of 24 steps is two seconds.
  EXPECT_LT(steps[16], steps[9] - 24);
}

TEST_F(ChallengeRaces, EachBossRegainsEnergyAtItsOwnRate) {
  for (const auto& [number, energy] : {std::pair{17, 5}, {18, 4}, {21, 8}}) {
    start_challenge(number);
    body(1).energia = 0;
    // Sixteen steps from zero tell the rates apart: the boss of challenge 21 regains 8, twice as
    // much as that of challenge 18.
    run_steps(16);
    EXPECT_EQ(body(1).energia, energy) << number;
  }
}

TEST_F(ChallengeRaces, BossesAreHandedTheirPowerUpsOnTimeByWhereTheyStand) {
  using enum PowerUp;
  struct Case {
    int number, first, period;
    PowerUp ahead, level, far_behind;
  };
  // The first grant comes after its own delay and later ones at a fixed period: for challenge 17
  // at steps 70, 150 and 230. Challenge 22 has a different power-up for each position, while 19
  // and 24 give the same one wherever the boss stands.
  const std::vector<Case> cases = {{17, 70, 80, Burst, BlueMissile, BlueMissile},
                                   {19, 80, 60, YellowMissiles, YellowMissiles, YellowMissiles},
                                   {22, 60, 70, Burst, Lightning, RedMissile},
                                   {24, 60, 60, RedMissile, RedMissile, RedMissile}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.number);
    start_watching_grants(row.number);
    EXPECT_EQ(granted(row.first, 1), row.ahead);
    // The lead is the boss's, so -800 puts it behind the human. Exactly 800 still counts as level;
    // 801 is far behind.
    EXPECT_EQ(granted(row.period, -800), row.level);
    EXPECT_EQ(granted(row.period, -801), row.far_behind);
  }
}

TEST_F(ChallengeRaces, AFastThumbWinsEachAtLeastHalfTheTime) {
  constexpr int kTries = 20;
  for (int number = 1; number <= kChallenges; ++number) {
    int won = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      start_challenge(number);
      // A new seed for each try gives the bot different races, so the count speaks for the odds
      // and not for one lucky run.
      Bot(*this, 6, host.seed()).finish_race();
      won += screen() == Screen::rm_d_resultados ? 1 : 0;
    }
    EXPECT_GE(won, kTries / 2) << number;
  }
}

TEST_F(ChallengeRaces, WithoutAChallengeChosenGoLeadsToTheMainMenu) {
  // A kind without a race and a background past the eighth are both tried; either way the
  // countdown runs out and the menu follows.
  for (const auto& [kind, background] : {std::pair{ChallengeKind::None, 1}, std::pair{ChallengeKind::BigBoss, 9}}) {
    global().desafio = kind;
    global().d_bg = background;
    open(Screen::rm_d_explicacion);
    tap("obj_d_comenzar");
    run_steps(kCountdownSteps);
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
  }
}

}  // namespace
}  // namespace brimwald
