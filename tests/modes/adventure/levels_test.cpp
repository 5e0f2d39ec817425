#include "modes/adventure/levels.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "tests/modes/adventure/adventure_test.h"
#include "tests/support/bot.h"

namespace brimwald {
namespace {

using testing::ElementsAre;

class Levels : public AdventureTest {
 protected:
  /// One field of each racing rival's body.
  template <class T, class Owner>
  std::vector<T> of_rivals(T Owner::*field) const {
    std::vector<T> values;
    for (int slot = 1; slot < kSlots && body(slot).y > 0; ++slot) values.push_back(body(slot).*field);
    return values;
  }

  std::vector<double> cacti() const {
    std::vector<double> places;
    for (const Instance* cactus : all("obj_nopal")) places.push_back(cactus->x);
    return places;
  }

  int wins_of(int level, int taps_per_second, int tries) {
    int wins = 0;
    for (int i = 0; i < tries; ++i) {
      start_level(level);
      Bot(*this, taps_per_second, host.seed()).finish_race();
      wins += screen() == Screen::rm_av_resultados ? 1 : 0;
    }
    return wins;
  }
};

TEST_F(Levels, EachWorldHasItsLandItsChampionAndABattleToClose) {
  constexpr std::array kChampions = {16, 11, 12, 15, 9, 14, 10, 13};
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    host.stop_all_clips();
    start_level(level);
    const int champion = level == kLevels ? 0 : kChampions.at((level - 1) / 4);
    const ScenerySet& land = scenery_set(level == kLevels ? Scenery::Tenochtitlan : static_cast<Scenery>(champion - 6));
    EXPECT_FALSE(drawn(land.layers[2]).empty());
    EXPECT_EQ(host.is_playing(Clip::sn_guerra), level % 4 == 0);
    EXPECT_EQ(host.is_playing(land.music), level % 4 != 0);
    EXPECT_EQ(all(numbered_kind("obj_av_", level) + "_control").size(), 1U);
    EXPECT_EQ(all("obj_meta").size(), level == 5 ? 1U : 2U);
    if (champion != 0 && level % 4 <= 1) {
      EXPECT_THAT(of_rivals(&RacerBody::personaje), ElementsAre(champion));
    }
  }
}

TEST_F(Levels, RivalsLineUpByTheirNumberAndOneBossHasAHeadStart) {
  const std::map<int, std::vector<double>> lanes = {
      {1, {170}}, {14, {170, 150, 140}}, {7, {180, 170, 160, 150}}, {31, {180, 170, 160, 150, 140, 130, 123}}};
  for (const auto& [level, expected] : lanes) {
    start_level(level);
    EXPECT_EQ(of_rivals(&RacerBody::y), expected) << level;
    EXPECT_THAT(of_rivals(&RacerBody::x), testing::Each(220)) << level;
  }
  start_level(32);
  EXPECT_THAT(of_rivals(&RacerBody::x), ElementsAre(500));
}

TEST_F(Levels, OnlySomeSlotsRegainEnergy) {
  const std::map<int, std::array<double, 5>> gains = {{2, {0.3125, 0, 0, 0, 0}},
                                                      {12, {0.3125, 0.3125, 0.3125, 0.3125, 0}},
                                                      {23, {0.3125, 0.25, 0.25, 0.25, 0}},
                                                      {32, {0.3125, 0.5, 0, 0, 0}}};
  for (const auto& [level, expected] : gains) {
    start_level(level);
    for (int slot = 0; slot < kSlots; ++slot) body(slot).energia = 0;
    run_steps(1);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(body(slot).energia, expected[slot]) << level << ", slot " << slot;
  }
}

// A grant is used 24 steps later. In the final, the one at 70 replaces the one at 60 before that.
TEST_F(Levels, ABossCloseBehindStrikesLightningOnItsLevelsTimers) {
  const std::map<int, std::vector<int>> grants = {
      {1, {}}, {4, {60, 120}}, {8, {80, 140}}, {24, {60, 130}}, {33, {70, 130, 160}}};
  for (const auto& [level, expected] : grants) {
    start_level(level);
    std::vector<int> granted;
    for (int step = 1; step < 200; ++step) {
      body(1).x = body(2).x = body(0).x - 100;  // Kept behind, and away from the ball.
      host.plays.clear();
      run_steps(1);
      if (host.times_played(Clip::sn_trueno) > 0) granted.push_back(step - 24);
    }
    EXPECT_EQ(granted, expected) << level;
  }
}

TEST_F(Levels, PointsComeFromHitsAndTime) {
  using enum Hit;
  struct Case {
    int level;
    std::vector<Hit> hits;
    int seconds;
    std::array<int, 3> life_perfect_added;
  };
  const std::vector<Case> cases = {{1, {CactusAhead}, 38, {100, 50, 172}},
                                   {1, {Lightning}, 38, {100, 0, 122}},
                                   {1, {RedMissile, YellowMissile, Cactus}, 65, {70, 0, 65}},
                                   {1, std::vector(11, BlueMissile), 70, {-10, 0, -20}},
                                   {24, {Cactus, Cactus}, 38, {100, 50, 172}},
                                   {24, {Cactus, GreenMissile}, 38, {90, 0, 112}}};
  for (const Case& race : cases) {
    global().av_puntos = 1000;
    start_level(race.level);
    for (const Hit hit : race.hits) hit_human(hit);
    global().w_minutos = race.seconds / 60;
    global().w_segundos = race.seconds % 60;
    global().w_frames = 0;
    cross_line({0});
    EXPECT_EQ((std::array{global().av_pc, global().av_bonus, global().av_puntos - 1000}), race.life_perfect_added);
  }
}

TEST_F(Levels, ADeadHeatIsLostAndEarnsNothing) {
  global().av_puntos = 300;
  global().av_pc = 80;
  start_level(31);
  cross_line({0, 7});
  EXPECT_EQ(screen(), Screen::rm_av_continue);
  EXPECT_EQ(global().w_personaje, 9);
  EXPECT_EQ((std::array{global().av_pc, global().av_bonus, global().av_puntos}), (std::array{80, 0, 300}));
}

TEST_F(Levels, EachTrackIsItsOwnAndTheCactiGrowInNumberFromWorldToWorld) {
  std::set<std::vector<double>> tracks;
  std::array<std::size_t, 8> cacti_of_world{};
  for (int level = 1; level <= kLevels; ++level) {
    start_level(level);
    EXPECT_EQ(all("obj_power_ball").size(), 1U) << level;
    EXPECT_TRUE(cacti().size() >= 5 && cacti().size() <= 11) << level;
    EXPECT_TRUE(tracks.insert(cacti()).second) << level;
    if (level < kLevels) cacti_of_world.at((level - 1) / 4) += cacti().size();
  }
  EXPECT_TRUE(std::is_sorted(cacti_of_world.begin(), cacti_of_world.end()));
}

// Flat out is the worst case, since it leaves the least time to regain energy.
TEST_F(Levels, AWellTimedRunnerHasTheEnergyForEveryCactus) {
  const std::set<int> with_a_trap = {5, 7};  // Two cacti only 500 px apart.
  for (int level = 1; level <= kLevels; ++level) {
    if (with_a_trap.contains(level)) continue;
    start_level(level);
    const std::vector<double> track = cacti();
    while (screen() == Screen::rm_pista_aventura) {
      for (int slot = 1; slot < kSlots; ++slot) body(slot).x = -5000;  // Out of the way, with their power-ups.
      const auto next = std::upper_bound(track.begin(), track.end(), body().x + 120);
      const bool near = next != track.end() && *next - (body().x + 120) <= 5 * body().hspeed;
      tap(near && !body().salto ? "obj_btn_salto" : "obj_boton_correrI");
    }
    EXPECT_EQ(global().av_bonus, 50) << level;
    EXPECT_EQ(host.times_played(Clip::sn_caida), 0) << level;
    host.plays.clear();
  }
}

// The jump into the ball spends all energy, so the cactus after it must leave time to regain it. Some runs have no
// ball: a rival took it, or a cactus just before it left too little energy to reach it.
TEST_F(Levels, AFlatOutRunnerWhoTakesTheBallClearsTheCactusAfterIt) {
  using enum BallRun::Outcome;
  const std::set<int> with_a_trap = {21, 22};  // Their second cactus follows the ball by 300 px or less.
  // Their first cactus, at 1200 or 1300, is jumped near x 900 or 1000, so the jump for the ball some 600 px on has
  // mostly 4 to 5 energy, and it takes 5.6 to reach the ball: 1 try in 100 takes it, or none. The few who take it on
  // level 23 fall at its cactus at 2300.
  const std::set<int> out_of_reach = {6, 14, 16, 23};
  for (int level = 1; level <= kLevels; ++level) {
    if (with_a_trap.contains(level) || out_of_reach.contains(level)) continue;
    int seen = 0;
    int fell = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      const BallRun run = go_for_the_ball(*this, {Screen::rm_pista_aventura, level}, 6, seed);
      seen += run.outcome == Cleared || run.outcome == Fell ? 1 : 0;
      fell += run.outcome == Fell ? 1 : 0;
    }
    EXPECT_GT(seen, 0) << level;
    EXPECT_LE(4 * fell, seen) << level;
  }
}

TEST_F(Levels, AQuickThumbWinsEveryLevelAndASlowOneLosesTheLastWorld) {
  for (int level = 1; level <= kLevels; ++level) EXPECT_GE(wins_of(level, 6, 20), 10) << level;
  for (int level = 29; level <= 32; ++level) EXPECT_LE(wins_of(level, 2, 20), 1) << level;
}

}  // namespace
}  // namespace brimwald
