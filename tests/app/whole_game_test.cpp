/*
 * Plays the whole game by touch, from no progress to the full ratio. Each feat starts at the main
 * menu, is tried until the ratio has risen by its due, and is followed by a restart, so the points
 * must survive in the saved file. The dues add up to the hundred: 3 for best times, 37 for the
 * adventure, 24 for challenges and 36 for cups.
 */
#include <stdexcept>

#include "tests/support/bot.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

/// A good player, who uses nothing but the touch screen and closes the game now and then.
class WholeGame : public GameTest {
 protected:
  // The most tries a single feat gets.
  static constexpr int kPatience = 20;

  // Ends on the main menu, where each of the feats below begins.
  void start_again() {
    restart();
    tap("obj_btn_eng");
    tap_anywhere();
    tap_anywhere();
    tap("obj_btn_skip");
  }

  void race() { Bot(*this, 6, host.seed()).finish_race(); }

  // Stops at the first change of screen, so that no tap spills over into the next one, and gives
  // up after 200 taps.
  void tap_on() {
    const Screen from = screen();
    for (int taps = 0; screen() == from && taps < 200; ++taps) tap_anywhere();
  }

  void set_best_time(const char* difficulty) {
    for (const char* kind : {"obj_btn_unjugador", difficulty, "obj_pers_ok", "obj_bg_ok"}) tap(kind);
    tap_anywhere();
    race();
    tap_on();
  }

  void play_adventure() {
    for (const char* kind : {"obj_btn_aventura", "obj_skip_av", "obj_av_oquessa"}) tap(kind);
    // Goes on for as long as a race leads back to a level card, so the number of levels need not
    // be known here.
    while (screen() == Screen::rm_av_titulos) {
      tap("obj_av_comenzar");
      race();
      tap_on();
    }
    tap_on();
    tap_on();
  }

  void play_challenge(const char* kind, const char* place) {
    for (const char* button : {"obj_btn_desafio", "obj_pers_ok", kind, place, "obj_d_comenzar"}) tap(button);
    race();
    tap_on();
    tap("obj_btn_atras");
  }

  void play_cup(const char* cup) {
    for (const char* button : {"obj_btn_copa", "obj_pers_ok", cup}) tap(button);
    while (screen() == Screen::rm_cp_pista) {
      race();
      tap_on();
    }
    tap("obj_btn_atras");
  }

  /// Tries until the main menu's ratio has risen by so much, then starts the game again.
  template <class Play>
  void earn(int points, Play play) {
    // Fixed before the first try, so tries that earn nothing do not move it.
    const int goal = global().progreso + points;
    for (int tries = 0; global().progreso < goal && tries < kPatience; ++tries) play();
    start_again();
    // Too many points fail as well as too few. Throwing ends the test, as every later goal would
    // build on a wrong ratio.
    if (global().progreso != goal) throw std::runtime_error("stuck short of " + std::to_string(goal));
  }
};

TEST_F(WholeGame, IsPlayedFromNothingToAHundredOfAHundred) {
  host.progress = {};
  start_again();
  EXPECT_THAT(texts(), testing::IsSupersetOf({"0/100", "ROOKIE"}));

  for (const char* difficulty : {"obj_btn_facil", "obj_btn_normal", "obj_btn_dificil"}) {
    earn(1, [&] { set_best_time(difficulty); });
  }
  earn(37, [&] { play_adventure(); });
  for (const char* kind : {"obj_d_timetrial", "obj_d_cactus", "obj_d_misil"}) {
    for (const char* place :
         {"obj_d_can", "obj_d_usa", "obj_d_esp", "obj_d_ind", "obj_d_egi", "obj_d_nor", "obj_d_jap", "obj_d_chi"}) {
      earn(1, [&] { play_challenge(kind, place); });
    }
  }
  for (const char* cup : {"obj_cp_carrillera", "obj_cp_sombrero", "obj_cp_panuelo", "obj_cp_estandarte",
                          "obj_cp_aguila", "obj_cp_penacho"}) {
    earn(6, [&] { play_cup(cup); });
  }
  EXPECT_THAT(texts(), testing::IsSupersetOf({"100/100", "EXPERT"}));

  tap("obj_btn_copa");
  int personaje = 0;
  for (const std::string racer : {"yaxt", "borq", "pazm", "kadr", "jove", "rusmel", "oque", "kelv", "dwen", "harv",
                                  "isqu", "maku", "urze", "wend", "samu", "pimb"}) {
    tap("obj_btn_" + racer);
    // The list is in order of character number, so the first racer must give 1 and the last 16.
    EXPECT_EQ(global().personaje, ++personaje);
  }
}

}  // namespace
}  // namespace brimwald
