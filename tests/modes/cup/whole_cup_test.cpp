/*
 * Plays cups from the main menu to see what carries over between them. A bot runs each race, and
 * three taps then lead through the result pages to the next race or the final screen. One test
 * wins gold and looks for it after a restart; the other quits midway and looks for leftovers in
 * the next cup.
 */
#include "tests/support/bot.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

/// From the main menu, by touches alone.
class WholeCup : public GameTest {
 protected:
  void SetUp() override { open(Screen::rm_menu_principal); }

  void enter_cup(const char* racer_button, const char* cup_button) {
    for (const char* button : {"obj_btn_copa", racer_button, "obj_pers_ok", cup_button}) tap(button);
  }

  void play_round(double taps_per_second) {
    ASSERT_EQ(screen(), Screen::rm_cp_pista);
    // The bot is seeded from the host. A failed assertion above leaves only this method, and the
    // test itself goes on.
    Bot(*this, taps_per_second, host.seed()).finish_race();
    for (int page = 0; page < 3; ++page) {
      // Waiting 24 steps outlasts the time in which a result page ignores taps.
      run_steps(24);
      tap_anywhere();
    }
  }
};

TEST_F(WholeCup, GoldUnlocksItsRacerAndStandsInTheStatisticsAfterARestart) {
  enter_cup("obj_btn_rusmel", "obj_cp_carrillera");
  EXPECT_NE(global().personaje, 6);
  for (int round = 1; round <= 4; ++round) play_round(6);
  EXPECT_THAT(texts(), testing::Contains("Golden Cheek"));
  run_steps(36);
  EXPECT_EQ(drawn(Picture::spr_winpodium).at(0).frame, global().personaje - 1);

  restart();
  open(Screen::rm_menu_principal);
  tap("obj_btn_estadisticas");
  EXPECT_EQ(find("obj_carrillera_est").frame, 18);
  EXPECT_EQ(find("obj_sombrero_est").frame, 1);
  tap("obj_btn_atras");
  enter_cup("obj_btn_rusmel", "obj_cp_sombrero");
  // The button that gave another racer before the gold now gives racer 6, so the unlocking
  // outlived the restart.
  EXPECT_EQ(global().personaje, 6);
}

TEST_F(WholeCup, NextCupStartsFromACleanTableAfterQuittingHalfway) {
  enter_cup("obj_btn_oque", "obj_cp_aguila");
  for (int round = 1; round <= 2; ++round) play_round(6);
  // Gets past the countdown, so that the third race is under way when it is paused.
  run_steps(kCountdownSteps + 12);
  tap("obj_pausa");
  tap("obj_av_abandonar");
  ASSERT_EQ(screen(), Screen::rm_menu_principal);

  enter_cup("obj_btn_kelv", "obj_cp_sombrero");
  play_round(3);
  EXPECT_EQ(global().cp_pa, 6);
  for (int slot = 0; slot < kSlots; ++slot) {
    const CupColumn& column = global().cp_datos[slot];
    EXPECT_EQ(column.slot, slot);
    EXPECT_EQ(column.personaje, slot == 0 ? 8 : slot);
    // After one round the total equals that round's points only if the two rounds of the abandoned
    // cup were cleared.
    EXPECT_EQ(column.total, column.points);
  }
  EXPECT_THAT(global().copas_logradas, testing::Each(0));
}

}  // namespace
}  // namespace brimwald
