/*
 * Drives the adventure mode as a player would, with taps, keys and simulated steps, and reads back
 * the screen, its texts, the drawn pictures, the clips and the progress file. Two tests let a bot
 * play a run from the main menu to the credits. Others write the state they need into global() and
 * then open a single screen, so that a card, an outcome or a final score can be checked without
 * playing up to it. The last tests follow a score into the stored records and back through a
 * restart.
 */
#include <array>
#include <map>
#include <utility>

#include "modes/adventure/levels.h"
#include "state/records.h"
#include "tests/modes/adventure/adventure_test.h"
#include "tests/support/bot.h"

namespace brimwald {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class Adventure : public AdventureTest {
 protected:
  /// From the game's first screen to its main menu, with the records loaded.
  void reach_main_menu() {
    open(Screen::rm_inicio);
    // The count of 500 taps is only a stop for the loop: if the menu is never reached, the test
    // goes on and fails instead of hanging.
    for (int taps = 0; screen() != Screen::rm_menu_principal && taps < 500; ++taps) tap_anywhere();
  }

  void set_out(const char* racer) {
    tap("obj_btn_aventura");
    tap("obj_skip_av");
    tap(racer);
  }

  // The final screen adds 100 points for each life left, so 4310 points with 26 lives make 4310 +
  // 2600 = 6910. Both values must be in place before the screen opens.
  void end_run(int points, int lives) {
    global().av_puntos = points;
    global().av_vidas = lives;
    open(Screen::rm_av_final);
  }

  /// The character and the offset of each, from back to front.
  using Portraits = std::vector<std::pair<int, double>>;
  Portraits portraits() const {
    Portraits shown;
    // Frames count from 0 and characters from 1, so frame 15 is character 16.
    for (const Draw& draw : drawn(Picture::spr_pers_aventura)) shown.emplace_back(draw.frame + 1, draw.at.x);
    return shown;
  }
};

TEST_F(Adventure, AGoodPlayerRunsFromTheMenuToTheCreditsAndEarnsTheTopRank) {
  reach_main_menu();
  tap("obj_btn_aventura");
  // Taps through this screen instead of using the skip button as set_out does; the limit keeps a
  // screen that never ends from hanging the test.
  for (int taps = 0; screen() == Screen::rm_aventura && taps < 2000; ++taps) tap_at({400, 440});
  tap("obj_av_oquessa");
  int won = 0;
  int lost = 0;
  while (screen() == Screen::rm_av_titulos) {
    // A lost level is offered again, so the number on the card follows the wins alone: after three
    // wins and two losses it is still level 4.
    ASSERT_THAT(texts(), ElementsAre("Level: " + std::to_string(won + 1)));
    tap("obj_av_comenzar");
    Bot(*this, 4, host.seed()).finish_race();
    // The winner's picture is the sign of a win; an outcome without it counts as a loss.
    ++(drawn(Picture::spr_oquessa_win).empty() ? lost : won);
    leave_outcome();
  }
  ASSERT_EQ(screen(), Screen::rm_av_final);
  EXPECT_EQ(won, kLevels);
  EXPECT_EQ(host.times_played(Clip::sn_f_adventure), 1);
  // A run starts with 5 lives, a win adds one and a loss takes one. With 33 wins and 2 losses, 36
  // lives are left, worth 3600 points on top of those earned.
  EXPECT_EQ(global().d_pts_av, global().av_puntos + 100 * (5 + won - lost));
  EXPECT_EQ(global().d_ranking, 4);
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_av_final) << "the first tap only closes the record message";
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_creditos);
}

TEST_F(Adventure, AnIdlePlayerRunsOutOfLivesOnTheFirstLevel) {
  reach_main_menu();
  set_out("obj_av_kelvar");
  // Five lives mean five losses, after which the card shows 4, 3, 2, 1 and 0. The level stays at 1
  // throughout, and leaving the fifth outcome leads to the final screen.
  for (int lives = 4; lives >= 0; --lives) {
    ASSERT_THAT(texts(), ElementsAre("Level: 1"));
    tap("obj_av_comenzar");
    Bot(*this, 0).finish_race();
    tap_anywhere();  // Too early.
    ASSERT_THAT(texts(), ElementsAre("Lives: " + std::to_string(lives)));
    leave_outcome();
  }
  EXPECT_THAT(texts(), ElementsAre("Results:", "Earned points:", "0 pts.", "Lives used:", "5", "Bonus:", "0 pts.",
                                   "Final Score:", "0 pts."));
  EXPECT_EQ(host.times_played(Clip::sn_f_adventure), 0);
  // A score of 0 beats nothing, so no record is written and the file stays empty.
  EXPECT_EQ(host.progress.text, "");
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_creditos);
}

TEST_F(Adventure, QuittingAndSettingOutAgainStartsAfresh) {
  reach_main_menu();
  set_out("obj_av_kelvar");
  // One win and one loss move level, points and lives away from their starting values; otherwise
  // the check after the second start would prove nothing.
  for (const int winner : {0, 1}) {
    tap("obj_av_comenzar");
    run_steps(kCountdownSteps);
    cross_line({winner});
    leave_outcome();
  }
  tap("obj_av_abandonar");
  set_out("obj_av_oquessa");
  const Global& g = global();
  // The extra parentheses are needed because the preprocessor would take the commas inside the
  // braces for separators between macro arguments.
  EXPECT_THAT((std::array{g.av_nivel, g.av_vidas, g.av_oportunidades, g.av_puntos, g.av_pc, g.av_bonus}),
              ElementsAre(1, 5, 0, 0, 0, 0));
}

TEST_F(Adventure, ATapOnARacersCardChoosesThatRacer) {
  struct Card {
    const char* kind;
    int frame;
    int personaje;
  };
  for (const Card& card : {Card{"obj_av_oquessa", 1, 7}, Card{"obj_av_kelvar", 0, 8}}) {
    open(Screen::rm_selec_pers_av);
    EXPECT_EQ(find(card.kind).frame, card.frame);
    tap(card.kind);
    EXPECT_EQ(global().personaje, card.personaje);
  }
  EXPECT_EQ(host.times_played(Clip::sn_seleccion), 2);
}

TEST_F(Adventure, TheCardSpeaksThePlayersLanguage) {
  const auto frames_of_banner_start_and_quit = [&] {
    return std::array{drawn(Picture::spr_boss).at(0).frame, find("obj_av_comenzar").frame,
                      find("obj_av_abandonar").frame};
  };
  // Level 4 is a multiple of four and so has the boss banner; on a card without one, at(0) would
  // throw.
  global().av_nivel = 4;
  open(Screen::rm_av_titulos);
  EXPECT_THAT(frames_of_banner_start_and_quit(), ElementsAre(0, 2, 3));
  global().idioma = Language::Spanish;
  open(Screen::rm_av_titulos);
  EXPECT_THAT(frames_of_banner_start_and_quit(), ElementsAre(1, 0, 1));
  EXPECT_THAT(texts(), ElementsAre("Nivel: 4"));
}

TEST_F(Adventure, TheCardShowsTheRivalsAndWarnsOfABoss) {
  const std::map<int, Portraits> cards = {
      {4, {{16, 0}}},
      {7, {{5, 300}, {6, 150}, {4, 0}, {3, -150}}},
      {14, {{11, 200}, {6, 50}, {3, -100}}},
      {19, {{5, 250}, {6, 150}, {11, 50}, {7, -50}, {8, -150}}},
      {27, {{5, 350}, {3, 250}, {8, 150}, {7, 50}, {6, -50}, {9, -150}}},
      {31, {{15, 450}, {11, 350}, {3, 250}, {8, 150}, {7, 50}, {6, -50}, {9, -150}}},
      {33, {{2, 100}, {1, -100}}}};
  // The level is set only once. From here the Up key at the end of each pass turns to the next
  // card, so the loop also checks that key.
  global().av_nivel = 1;
  open(Screen::rm_av_titulos);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    // The banner belongs to levels 4, 8 and so on up to 32, and to the last level, 33, which is
    // not a multiple of four.
    EXPECT_EQ(drawn(Picture::spr_boss).size(), level % 4 == 0 || level == kLevels ? 1U : 0U);
    EXPECT_FALSE(drawn(scenery_set(land_of_level(level)).layers[1]).empty());
    if (cards.contains(level)) {
      EXPECT_EQ(portraits(), cards.at(level));
    }
    press_key(Key::Up);
  }
}

TEST_F(Adventure, ALevelPastTheLastLeadsBackToTheMenu) {
  global().av_nivel = kLevels;
  open(Screen::rm_av_titulos);
  // Together the four arrow keys move the card on by exactly one level, from 33 to 34.
  for (const Key key : {Key::Left, Key::Up, Key::Right, Key::Down}) press_key(key);
  EXPECT_THAT(texts(), ElementsAre("Level: 34"));
  EXPECT_TRUE(portraits().empty());
  tap("obj_av_comenzar");
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_321));
  // The countdown runs as for a real level, but there is no race behind level 34, so its end leads
  // to the menu.
  run_steps(kCountdownSteps);
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
}

TEST_F(Adventure, TheWonScreenTellsTheLevelsPoints) {
  global().idioma = Language::Spanish;
  global().av_puntos = 1000;
  start_level(2);
  hit_human(Hit::Cactus);
  // At twelve steps a second, the 2:50 on the screen is 30 steps: these 28, with the hit and the
  // crossing accounting for the other two.
  run_steps(28);
  cross_line({0});
  EXPECT_THAT(texts(),
              ElementsAre("Resultados", "Tiempo: 0:2:50", "Perfecto: 0 pts.", "Vida: 90 pts.", "Puntos: 1148 pts."));
  expect_texts_fit();
}

TEST_F(Adventure, OnlyTheTwoTravellersHaveAVictoryPictureAndNeitherSpeaks) {
  global().w_personaje = 1;
  open(Screen::rm_av_resultados);
  EXPECT_TRUE(drawn(Picture::spr_yaxt_win).empty());
  global().w_personaje = 8;
  open(Screen::rm_av_resultados);
  EXPECT_EQ(drawn(Picture::spr_kel_win).size(), 1U);
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_victory));
  run_steps(36);
  // Which of the two phrases is spoken is left open, so either passes; the same holds for the
  // comfort after a loss.
  EXPECT_THAT(host.plays.back().clip, AnyOf(Clip::sn_f_welldone, Clip::sn_f_youwin));
}

TEST_F(Adventure, ALossBringsTearsALaughThatATapCutsShortAndThenComfort) {
  global().idioma = Language::Spanish;
  global().av_vidas = 3;
  start_level(1);
  cross_line({1});
  EXPECT_THAT(texts(), ElementsAre("Oportunidades: 2"));
  EXPECT_THAT(host.playing, UnorderedElementsAre(Clip::sn_f_jajaja, Clip::sn_derrota));
  EXPECT_EQ(drawn(Picture::spr_tavi_triste).at(0).frame, 0);
  tap_anywhere();
  // The tap ends the laugh and turns the picture to its next frame, but the music of defeat plays
  // on.
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_derrota));
  EXPECT_EQ(drawn(Picture::spr_tavi_triste).at(0).frame, 1);
  run_steps(35);
  EXPECT_THAT(host.plays.back().clip, AnyOf(Clip::sn_f_intentadenuevo, Clip::sn_f_puedeshacerlomejor));
}

TEST_F(Adventure, TheFinalScreenAddsUpTheRunAndTellsOfARecordEvenWithoutAFile) {
  // Without a progress file the message still appears, but the score is not taken over: d_pts_av
  // stays 0.
  host.progress = {};
  global().idioma = Language::Spanish;
  global().av_oportunidades = 12;
  end_run(4310, 26);
  EXPECT_THAT(texts(), ElementsAre("Resultados:", "Puntos conseguidos:", "4310 pts.", "Oportunidades utilizadas:", "12",
                                   "Bonus:", "2600 pts.", "Puntuacion total:", "6910 pts.", "Nuevo Record: 6910 pts."));
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_f_aventura));
  EXPECT_EQ(global().d_pts_av, 0);
}

TEST_F(Adventure, EachBetterScoreIsSavedWithItsRankBeforeTheMessageIsClosed) {
  load_records(host, global());
  // The map runs through the scores in ascending order, which the test needs, since each must beat
  // the one before to be a record. The pairs sit on both sides of each limit: 1999 has rank 0,
  // 2000 has rank 1.
  const std::map<int, int> ranks = {{1999, 0}, {2000, 1}, {3999, 1}, {4000, 2},
                                    {4999, 2}, {5000, 3}, {5999, 3}, {6000, 4}};
  for (const auto& [score, rank] : ranks) {
    end_run(score - 300, 3);
    EXPECT_THAT(texts(), Contains("Nuevo Record: " + std::to_string(score) + " pts."));
    EXPECT_EQ(drawn(Picture::spr_ranks).at(0).frame, rank);
    // Restarting while the message is still open shows that the save did not wait for it to be
    // closed.
    restart();
    load_records(host, global());
    EXPECT_EQ(global().d_pts_av, score);
    EXPECT_EQ(global().d_ranking, rank);
  }
  global().idioma = Language::Spanish;
  // An equal score is no record: 6000 has to fail against 6000 just as 1000 does.
  for (const int no_better : {6000, 1000}) {
    end_run(no_better - 300, 3);
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("Record")))) << no_better;
    EXPECT_EQ(global().d_pts_av, 6000);
    expect_texts_fit();
  }
}

TEST_F(Adventure, AScoreIsARecordOnlyIfItBeatsTheOneStoredAtTheEnd) {
  host.progress = {StoredFile::Status::Read, "[puntos]\n"};
  load_records(host, global());
  const std::string meanwhile = "[puntos]\nd_ranking=4\nd_pts_av=6500\n";  // Another game's, since the start.
  host.progress.text = meanwhile;
  // Makes 5700 + 300 = 6000, which beats the empty record loaded at the start but not the 6500 now
  // in the file. The file decides, and its value is taken into global().
  end_run(5700, 3);
  EXPECT_THAT(texts(), Not(Contains(HasSubstr("Record"))));
  EXPECT_EQ(host.progress.text, meanwhile);
  EXPECT_EQ(global().d_pts_av, 6500);

  end_run(6300, 3);
  EXPECT_THAT(texts(), Contains("Nuevo Record: 6600 pts."));
  EXPECT_EQ(host.progress.text, "[puntos]\nd_ranking=4\nd_pts_av=6600\n");
}

}  // namespace
}  // namespace brimwald
