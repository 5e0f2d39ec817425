/*
 * Plays the challenge mode through its menus to unlock a racer: one win of each kind on the same
 * background, then a restart to see that the unlocking was stored.
 */
#include "tests/modes/challenge/challenge_test.h"
#include "tests/support/bot.h"

namespace brimwald {
namespace {

class ChallengeWholeWay : public ChallengeTest {
 protected:
  /// From the first screen, through the title that loads the main menu's facts.
  void reach_the_racers() {
    open(Screen::rm_inicio);
    open(Screen::rm_menu_principal);
    tap("obj_btn_desafio");
  }

  bool can_choose_makundo() {
    // A tap on a locked racer leaves the choice as it was, so the chosen character tells whether
    // the racer is open.
    tap("obj_btn_maku");
    return global().personaje == 12;
  }

  /// From the choice of kind, and back to it.
  bool win_in_india(const char* kind) {
    tap(kind);
    tap("obj_d_ind");
    tap("obj_d_comenzar");
    Bot(*this, 6, host.seed()).finish_race();
    const bool won = screen() == Screen::rm_d_resultados;
    // Leaves after a loss too, so the caller is back at the choice of kind and can simply try
    // again.
    leave_outcome();
    return won;
  }
};

TEST_F(ChallengeWholeWay, ThreeWinsOnOneBackgroundUnlockItsRacerForGood) {
  host.progress = {};
  restart();
  reach_the_racers();
  for (const char* kind : {"obj_d_timetrial", "obj_d_cactus", "obj_d_misil"}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(can_choose_makundo());
    tap("obj_pers_ok");
    // The bot may lose a race, so one loss is forgiven; after a win the second call is not made.
    ASSERT_TRUE(win_in_india(kind) || win_in_india(kind));

    tap(kind);
    ASSERT_EQ(all("obj_d_palomita").size(), 1U);
    EXPECT_TRUE(find("obj_d_ind").area().contains(middle_of("obj_d_palomita")));
    tap("obj_btn_atras");
    tap("obj_btn_desafio");
  }
  EXPECT_TRUE(can_choose_makundo());

  restart();
  reach_the_racers();
  EXPECT_TRUE(can_choose_makundo());
}

}  // namespace
}  // namespace brimwald
