/*
 * Checks the 24 cup races, from the cup buttons through grid, line-up, placing and points to the
 * tracks themselves. Races are numbered straight through the cups, four to a cup, and most tests
 * start one by that number without the menus. Placing is tested by setting the bodies' positions
 * for a single step, difficulty by letting a bot run the same race many times.
 */
#include <algorithm>
#include <cmath>

#include "race/rules.h"
#include "race/scenery.h"
#include "tests/support/bot.h"
#include "tests/support/game_test.h"
#include "tests/support/races.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// How many cacti of one track have none near them on the other.
std::ptrdiff_t cacti_apart(const std::vector<double>& track, const std::vector<double>& other) {
  // Counts in one direction only: a cactus added to the other track goes unnoticed here, so the
  // caller asks both ways and adds the results.
  return std::count_if(track.begin(), track.end(), [&](double x) {
    return std::none_of(other.begin(), other.end(), [&](double other_x) { return std::abs(x - other_x) <= 200; });
  });
}

class CupRaces : public GameTest {
 protected:
  void start(int race) { RaceEntry{Screen::rm_cp_pista, race}.start(*this); }

  // Takes a pointer to a member, so one helper can read places, points, totals or racers across
  // the slots.
  std::vector<int> row(int CupColumn::*field) const {
    std::vector<int> values;
    for (const CupColumn& column : global().cp_datos) values.push_back(column.*field);
    return values;
  }

  std::vector<double> xs_of(std::string_view kind) const {
    std::vector<double> xs;
    for (const Instance* instance : all(kind)) xs.push_back(instance->x);
    return xs;
  }
};

TEST_F(CupRaces, EachButtonStartsTheFirstRaceOfItsCup) {
  // Cups count down from 6 while their first races go up by four: cup 6 starts at race 1, cup 5 at
  // race 5 and cup 1 at race 21.
  int cup = 6;
  int race = 1;
  for (const auto& [button, trophy_frame] : {std::pair{"obj_cp_carrillera", 5},
                                             {"obj_cp_sombrero", 4},
                                             {"obj_cp_panuelo", 3},
                                             {"obj_cp_estandarte", 8},
                                             {"obj_cp_aguila", 7},
                                             {"obj_cp_penacho", 6}}) {
    global().cp_ronda = 0;
    open(Screen::rm_selec_copa);
    EXPECT_EQ(find(button).frame, trophy_frame);
    tap(button);
    EXPECT_EQ(screen(), Screen::rm_cp_pista);
    EXPECT_THAT((std::array{global().modo_copa, global().cp_ronda, global().cp_pa}), ElementsAre(cup, 1, race));
    --cup;
    race += 4;
  }
}

TEST_F(CupRaces, StartsFromAStaggeredGridWithOnlyTheLastBallMovingAndAllRegainEnergyAlike) {
  start(3);
  EXPECT_THAT(host.haptics, ElementsAre(5, 3));
  EXPECT_EQ(body(0).x, 200);
  // The rivals' grid is uneven: there is a gap of 30 between the third and the fourth, and 10
  // between the others.
  EXPECT_THAT(xs_of("obj_jugadorCPU"), ElementsAre(210, 220, 230, 260, 270, 280, 290));
  for (int slot = 0; slot < kSlots; ++slot) body(slot).energia = 0;
  run_steps(8);
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_EQ(body(slot).y, 190 - 10 * slot);
    EXPECT_EQ(body(slot).energia, 2.5) << slot;
  }
  // Eight steps bring the last ball 63 nearer, to 2937, while the other four still lie where they
  // were placed.
  EXPECT_THAT(xs_of("obj_power_ball"), ElementsAre(1000, 1500, 2000, 2500, 3000 - 9 * 7));
}

TEST_F(CupRaces, EighthRacerStandsInForThePlayersOwn) {
  // Slot 0 is the player, and each rival slot holds the racer of its own number. Where that would
  // be the player's racer, number 8 takes the slot; a player with racer 8 or 12 leaves 1 to 7 as
  // they are.
  const std::vector<std::vector<int>> line_ups = {
      {5, 1, 2, 3, 4, 8, 6, 7}, {7, 1, 2, 3, 4, 5, 6, 8}, {8, 1, 2, 3, 4, 5, 6, 7}, {12, 1, 2, 3, 4, 5, 6, 7}};
  for (const auto& line_up : line_ups) {
    global().personaje = line_up[0];
    start(1);
    EXPECT_THAT(row(&CupColumn::personaje), ElementsAreArray(line_up));
  }
}

TEST_F(CupRaces, FirstToCrossEndsTheRaceAndTiesGoToTheHigherSlot) {
  start(2);
  global().cp_datos[0].total = 10;
  // Slot 6 is ahead at 10310. Slots 0 and 2 tie at 10300, so slot 2 is second and slot 0 third;
  // slots 4 and 5 tie at 9000, so slot 5 is fifth and slot 4 sixth.
  const std::array<double, kSlots> xs = {10300, 10290, 10300, 200, 9000, 9000, 10310, 5000};
  for (int slot = 0; slot < kSlots; ++slot) body(slot).x = xs[slot];
  run_steps(1);
  EXPECT_EQ(screen(), Screen::rm_cp_res_parciales);
  EXPECT_THAT(row(&CupColumn::place), ElementsAre(3, 4, 2, 8, 6, 5, 1, 7));
  EXPECT_THAT(row(&CupColumn::points), ElementsAre(6, 4, 8, 0, 2, 3, 10, 1));
  // Points are added to what a racer already had, so the player's 10 become 16.
  EXPECT_THAT(row(&CupColumn::total), ElementsAre(16, 4, 8, 0, 2, 3, 10, 1));
}

TEST_F(CupRaces, EveryRaceHasATrackOfItsOwnInItsScenery) {
  // One digit for each race, in order, giving the number of its scenery.
  const std::string sceneries = "012002101021120120122102";
  std::vector<std::vector<double>> tracks;
  for (int race = 1; race <= 24; ++race) {
    SCOPED_TRACE(race);
    start(race);
    const ScenerySet& set = scenery_set(static_cast<Scenery>(sceneries[race - 1] - '0'));
    EXPECT_EQ(runtime().layers[2].picture, set.layers[2]);
    EXPECT_EQ(all(numbered_kind("obj_cp_", race) + "_control").size(), 1U);
    EXPECT_EQ(all("obj_meta").size(), 1U);
    const auto balls = xs_of("obj_power_ball");
    const auto cacti = xs_of("obj_nopal");
    EXPECT_TRUE(balls.size() >= 2 && balls.size() <= 5);
    ASSERT_TRUE(cacti.size() >= 7 && cacti.size() <= 12);
    EXPECT_TRUE(std::is_sorted(cacti.begin(), cacti.end()) && cacti.front() >= 1000 && cacti.back() <= 9800);
    // Compared with each earlier track, at least two cacti, counted over both tracks, must have no
    // counterpart within 200.
    for (const auto& earlier : tracks) EXPECT_GE(cacti_apart(cacti, earlier) + cacti_apart(earlier, cacti), 2);
    tracks.push_back(cacti);
  }
}

TEST_F(CupRaces, FastThumbWinsEveryRaceAndTheLastCupIsHarderThanTheFirst) {
  constexpr int kTries = 20;
  const auto wins = [&](int race, double taps_per_second) {
    int won = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      start(race);
      Bot(*this, taps_per_second, host.seed()).finish_race();
      won += global().cp_datos[0].place == 1 ? 1 : 0;
    }
    return won;
  };
  for (int race = 1; race <= 24; ++race) EXPECT_GE(wins(race, 6), kTries / 2) << race;
  // Three taps a second win some races and lose others, which lets the first cup, races 1 to 4, be
  // told from the last, 21 to 24; a faster bot could win too often to show a difference.
  EXPECT_GT(wins(1, 3) + wins(3, 3), wins(21, 3) + wins(24, 3));
}

TEST_F(CupRaces, UnknownRaceLeadsToTheMainMenu) {
  // The numbers just outside 1 to 24, one on each side.
  for (const int race : {0, 25}) {
    global().cp_pa = race;
    start_race(Screen::rm_cp_pista);
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
  }
}

}  // namespace
}  // namespace brimwald
