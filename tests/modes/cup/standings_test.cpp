/*
 * Checks the pages between cup races: finishing order, then points won, then totals, then the way
 * on to the next race or the podium. The tests put a finished race straight into the global state,
 * open the page screen and drive it by steps and taps. Results are read back from the draw list,
 * the host's sounds and the same global table.
 */
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;

class Standings : public GameTest {
 protected:
  /// The human, racer 12, came last in this race and shares second place overall with slots 2 and 6.
  void open_after_round(int round) {
    global().modo_copa = 3;
    global().cp_ronda = round;
    global().cp_pa = 12 + round;
    global().lugar_jugador = 7;
    // A row holds slot, racer, place in this race, points and running total: slot 4 came second,
    // won 8 points and leads with 28.
    global().cp_datos = {{{0, 12, 8, 0, 16},
                          {1, 1, 3, 6, 9},
                          {2, 2, 1, 10, 16},
                          {3, 3, 7, 1, 3},
                          {4, 4, 2, 8, 28},
                          {5, 5, 6, 2, 5},
                          {6, 6, 4, 4, 16},
                          {7, 7, 5, 3, 9}}};
    open(Screen::rm_cp_res_parciales);
  }

  // A page takes its first tap on the 24th step, and the tap brings the last of those steps
  // itself.
  void tap_when_unlocked() {
    run_steps(23);
    tap_anywhere();
  }

  /// From left to right.
  std::vector<int> racers_shown() const {
    std::vector<int> racers;
    for (const Draw& face : drawn(Picture::spr_caras_result)) racers.push_back(face.frame + 1);
    return racers;
  }

  std::string numbers_shown() const {
    std::string numbers;
    for (const TextLine& line : runtime().draw_list().texts) {
      // Each number leaves a space behind it, so the expected strings end in one too.
      if (line.area.top == 360) numbers += line.text + ' ';
    }
    return numbers;
  }

  std::vector<int> slots() const {
    std::vector<int> order;
    for (const CupColumn& column : global().cp_datos) order.push_back(column.slot);
    return order;
  }
};

TEST_F(Standings, ShowPlacesThenPointsThenTotalsWithTiesToTheLowerSlot) {
  open_after_round(3);
  EXPECT_THAT(racers_shown(), ElementsAre(2, 4, 1, 6, 7, 5, 3, 12));
  EXPECT_EQ(numbers_shown(), "");
  EXPECT_EQ(drawn(Picture::spr_cp_jugador).at(0).at.x, 700);

  tap_when_unlocked();
  run_steps(8);
  EXPECT_THAT(racers_shown(), ElementsAre(2, 4, 1, 6, 7, 5, 3, 12));
  EXPECT_EQ(numbers_shown(), "+10 +8 +6 +4 +3 +2 +1 +0 ");
  EXPECT_EQ(global().lugar_jugador, 0);

  tap_when_unlocked();
  run_steps(8);
  // Slots 0, 2 and 6 tie at 16, and slots 1 and 7 at 9; the lower slot goes first, which puts
  // racer 12 of slot 0 second.
  EXPECT_THAT(racers_shown(), ElementsAre(4, 12, 2, 6, 1, 7, 5, 3));
  EXPECT_EQ(numbers_shown(), "28 16 16 16 9 9 5 3 ");
  EXPECT_EQ(drawn(Picture::spr_cp_jugador).at(0).at.x, 100);
  EXPECT_EQ(global().lugar_jugador, 2);
  expect_texts_fit();
}

TEST_F(Standings, RunningThumbCannotSkipThem) {
  open_after_round(1);
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_rock));
  EXPECT_EQ(host.plays.back().repeat, Repeat::Loop);
  for (int step = 1; step < 72; ++step) {
    tap_anywhere();
    // Of these taps only those on steps 24 and 48 count, and each leaves the page blank for eight
    // steps: 24 to 31 and 48 to 55.
    const bool blank = step >= 24 && step % 24 < 8;
    ASSERT_EQ(drawn(Picture::spr_cp_result).empty(), blank) << step;
    ASSERT_EQ(host.times_played(Clip::sn_seleccion), step / 24) << step;
  }
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_cp_pista);
  EXPECT_FALSE(host.is_playing(Clip::sn_rock) || host.is_playing(Clip::sn_seleccion));
}

TEST_F(Standings, TableIsInSlotOrderForARaceAndRankedForThePodium) {
  open_after_round(3);
  for (int taps = 0; taps < 3; ++taps) tap_when_unlocked();
  EXPECT_EQ(screen(), Screen::rm_cp_pista);
  EXPECT_EQ(global().cp_ronda, 4);
  EXPECT_EQ(global().cp_pa, 16);
  // Ranking for the totals page must not leak into the next race, where row 0 has to be slot 0
  // again.
  EXPECT_THAT(slots(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

  open_after_round(4);
  for (int taps = 0; taps < 3; ++taps) tap_when_unlocked();
  EXPECT_EQ(screen(), Screen::rm_cp_res_final);
  EXPECT_THAT(slots(), ElementsAre(4, 0, 2, 6, 1, 7, 5, 3));
}

}  // namespace
}  // namespace brimwald
