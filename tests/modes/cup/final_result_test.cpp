/*
 * Checks the end of a cup: the medal screen with its trophy, text and voice, the podium that
 * replaces it, and the medals kept in the progress file. Each test writes a cup and the player's
 * standing into global() and opens the screen, with no race run. Standings 1 to 3 earn a medal,
 * and lower ones only a consoling line.
 */
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FinalResult : public GameTest {
 protected:
  void finish_cup(int cup, int standing) {
    global().modo_copa = cup;
    global().lugar_jugador = standing;
    // The slots hold racers 8 down to 1, so a racer drawn on the podium cannot be mistaken for its
    // slot number.
    for (int k = 0; k < kSlots; ++k) global().cp_datos[k].personaje = 8 - k;
    // Silences earlier clips, so that a voice found playing comes from this screen.
    host.stop_all_clips();
    open(Screen::rm_cp_res_final);
  }

  std::vector<int> racers_drawn(Picture picture) const {
    std::vector<int> racers;
    for (const Draw& figure : drawn(picture)) racers.push_back(figure.frame + 1);
    return racers;
  }
};

TEST_F(FinalResult, ShowsAndSpeaksTheMedal) {
  using enum Language;
  struct Case {
    int cup;
    int standing;
    Language language;
    int frame;
    const char* text;
    Clip voice;
  };
  // Trophy frames run in sixes, bronze, silver, then gold, with cup 6 first in each: silver in cup
  // 4 is 6 + (6 - 4) = 8. A frame of -1 stands for no trophy drawn.
  const std::vector<Case> cases = {{6, 1, English, 12, "Golden Cheek", Clip::sn_a_copa_golden},
                                   {2, 1, Spanish, 16, "Águila de Oro", Clip::sn_a_copa_oro},
                                   {4, 2, Spanish, 8, "Pañuelo de Plata", Clip::sn_a_copa_plata},
                                   {1, 3, English, 5, "Bronze Penacho", Clip::sn_a_copa_bronze},
                                   {3, 4, English, -1, "Good luck next time...", Clip::sn_a_suerte_nexttime},
                                   {5, 8, Spanish, -1, "Suerte la proxima vez...", Clip::sn_a_suerte_proxima}};
  for (const auto& c : cases) {
    global().idioma = c.language;
    finish_cup(c.cup, c.standing);
    const auto trophies = drawn(Picture::spr_trofeo_grande);
    EXPECT_EQ(trophies.empty() ? -1 : trophies[0].frame, c.frame) << c.text;
    EXPECT_THAT(texts(), Contains(c.text));
    EXPECT_TRUE(host.is_playing(c.voice)) << c.text;
    expect_texts_fit();
  }
}

TEST_F(FinalResult, KeepsTheBestMedalOfEachCupAtOnce) {
  for (const auto& [cup, standing] : {std::pair{6, 3}, {6, 1}, {6, 2}, {6, 5}, {2, 2}, {1, 3}, {4, 4}}) {
    finish_cup(cup, standing);
  }
  restart();
  // Gold counts 3, silver 2 and bronze 1, and cup 6 comes first. Its gold outlasts the later
  // second and fifth places, and a fourth place in cup 4 leaves 0.
  EXPECT_THAT(global().copas_logradas, ElementsAre(3, 0, 0, 0, 2, 1));
}

TEST_F(FinalResult, AMedalIsKeptOnlyIfItBeatsTheOneStoredAtTheEnd) {
  host.progress.text = "[puntos]\ncp_penacho=3\ncp_aguila=1\n";  // Another game's, since the start.
  finish_cup(1, 2);
  finish_cup(2, 2);
  // Second place is worth 2: it does not replace the stored 3, but does replace the stored 1.
  EXPECT_EQ(host.progress.text, "[puntos]\ncp_penacho=3\ncp_aguila=2\n");
  // The better medal in the file is also taken into memory, at index 6 - 1 = 5 for cup 1.
  EXPECT_EQ(global().copas_logradas[5], 3);
}

TEST_F(FinalResult, PodiumFollowsAfterThreeSecondsWithOrWithoutATrophy) {
  for (const int standing : {1, 6}) {
    host.haptics.clear();
    finish_cup(3, standing);
    // Three seconds are 36 steps, so after 35 the podium must not show yet, and the next step
    // brings it.
    run_steps(35);
    EXPECT_TRUE(drawn(Picture::spr_winpodium).empty() && drawn(Picture::bg_cp_podio).empty());
    EXPECT_FALSE(host.is_playing(Clip::sn_premiacion));
    run_steps(1);
    EXPECT_THAT(racers_drawn(Picture::spr_winpodium), ElementsAre(8, 7, 6));
    // The rest are drawn from last place up to fourth, the reverse of the slot order.
    EXPECT_THAT(racers_drawn(Picture::spr_losepodium), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(drawn(Picture::spr_trofeo_grande).empty());
    EXPECT_FALSE(drawn(Picture::bg_new_spain_ground).empty() || drawn(Picture::bg_cp_podio).empty());
    EXPECT_THAT(host.haptics, ElementsAre(38));
    EXPECT_TRUE(host.is_playing(Clip::sn_premiacion));

    tap("obj_btn_atras");
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
    EXPECT_TRUE(host.is_playing(Clip::sn_menus));
  }
}

}  // namespace
}  // namespace brimwald
