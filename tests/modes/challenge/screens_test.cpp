/*
 * Walks through the challenge menus and the screens after a race: choice of kind, choice of
 * background, explanation, then result or defeat. A challenge's number follows from the two
 * choices as 8 * (kind - 1) + background, and both button lists are in that order. The menu tests
 * tap through by button name and compare ticks, texts and frames in both languages; the result
 * tests start a race directly and cross the line by hand.
 */
#include <array>

#include "tests/modes/challenge/challenge_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::array kKinds = {"obj_d_timetrial", "obj_d_cactus", "obj_d_misil"};
// The order is that of the backgrounds, 1 to 8, and has to stay so: tests index this list with the
// background less one.
constexpr std::array kBackgrounds = {"obj_d_can", "obj_d_usa", "obj_d_esp", "obj_d_ind",
                                     "obj_d_egi", "obj_d_nor", "obj_d_jap", "obj_d_chi"};

class ChallengeScreens : public ChallengeTest {
 protected:
  void choose_kind(int kind) {
    open(Screen::rm_d_desafio);
    tap(kKinds.at(kind - 1));
  }

  /// The background buttons that have a tick mark on them.
  std::vector<std::string> ticked() const {
    std::vector<std::string> buttons;
    // Ticks carry no link to their button, so each is matched by whether its position lies in the
    // button's area. The names come out in the order of the ticks.
    for (const Instance* tick : all("obj_d_palomita")) {
      for (const char* button : kBackgrounds) {
        if (find(button).area().contains({tick->x, tick->y})) buttons.emplace_back(button);
      }
    }
    return buttons;
  }
};

TEST_F(ChallengeScreens, TheButtonsLeadSilentlyToEachOfThe24Races) {
  for (int number = 1; number <= kChallenges; ++number) {
    SCOPED_TRACE(number);
    // Alternating the language lets the check that texts fit meet both of them along the way.
    global().idioma = number % 2 == 0 ? Language::English : Language::Spanish;
    host.plays.clear();
    // Number 10 gives kind 2 here and index 1, the second background, in the next tap.
    choose_kind((number - 1) / 8 + 1);
    tap(kBackgrounds.at((number - 1) % 8));
    expect_texts_fit();
    EXPECT_TRUE(host.plays.empty());
    tap_at({670, 400});
    run_steps(kCountdownSteps);
    EXPECT_EQ(all((number < 10 ? "obj_d_0" : "obj_d_") + std::to_string(number)).size(), 1U);
  }
}

TEST_F(ChallengeScreens, TicksLieOnTheBackgroundsDoneInTheChosenKind) {
  // Indexes count from 0 across the kinds: 0 and 7 are backgrounds 1 and 8 of the first kind, 9
  // and 14 are backgrounds 2 and 7 of the second.
  for (const int done : {0, 7, 9, 14}) global().d_palomita.at(done) = 1;
  // Only the value 1 is drawn as a tick, so this entry of the third kind leaves its screen bare.
  global().d_palomita[16] = 2;
  choose_kind(1);
  EXPECT_THAT(ticked(), ElementsAre("obj_d_can", "obj_d_chi"));
  choose_kind(2);
  EXPECT_THAT(ticked(), ElementsAre("obj_d_usa", "obj_d_jap"));
  choose_kind(3);
  EXPECT_THAT(ticked(), ElementsAre());
}

TEST_F(ChallengeScreens, TheGoalIsToldInThePlayersLanguage) {
  using enum Language;
  struct Case {
    Language language;
    int kind, background;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {{English, 1, 1, {"Get the goal in", "less than 35", "seconds ", "Time Trial"}},
                                   {Spanish, 1, 8, {"Llega a la meta", "en menos de 28", "segundos ", "Contra Reloj"}},
                                   {English, 2, 1, {"Beat the ghost", "Dwenlow", "The Invisible Rival"}},
                                   {Spanish, 2, 5, {"Derrota al fantasma", "Urzella", "Rival Invisible"}},
                                   {English, 3, 5, {"Beat the Boss", "Urzella", "The Big Boss"}},
                                   {Spanish, 3, 8, {"Derrota al jefe", "Pimbaro", "El Gran Jefe"}}};
  for (const auto& [language, kind, background, lines] : cases) {
    global().idioma = language;
    open(Screen::rm_d_desafio);
    EXPECT_EQ(find("obj_d_misil").frame, language == English ? 4 : 5);
    choose_kind(kind);
    tap(kBackgrounds.at(background - 1));
    EXPECT_THAT(texts(), ElementsAreArray(lines));
    if (kind == 1) {
      // The seconds appear twice, in the text and as a picture whose frame is the number itself,
      // such as 35. Both have to agree.
      EXPECT_THAT(lines[1], testing::EndsWith(' ' + std::to_string(drawn(Picture::spr_numeros).at(0).frame)));
    }
    EXPECT_EQ(drawn(Picture::spr_btn_comenzar).at(0).frame, language == English ? 2 : 0);
  }
}

TEST_F(ChallengeScreens, EachMenuHasAWayBack) {
  for (const Screen menu : {Screen::rm_d_desafio, Screen::rm_d_bg, Screen::rm_d_explicacion}) {
    open(menu);
    tap("obj_btn_atras");
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
  }
}

TEST_F(ChallengeScreens, AWinShowsRacerTimeAndKindAndBringsTheMenuMusicBack) {
  global().personaje = 7;
  start_challenge(9);
  // Sixty steps and the crossing make 61, and 61 / 12 is 5.083 seconds, shown as 5:8 with no
  // leading zero. The later race, crossed at once, shows one step as 0:0:8.
  run_steps(5 * 12);
  cross_line({0});
  EXPECT_THAT(texts(), ElementsAre("Time:  0:5:8", "The invisible rival", "You Win"));
  EXPECT_EQ(drawn(Picture::spr_oquessa_win).size(), 1U);
  EXPECT_THAT(host.playing, testing::UnorderedElementsAre(Clip::sn_victory, Clip::sn_oqu2a));

  run_steps(34);
  // This tap still comes too early and is ignored; the next one leaves the screen.
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_d_resultados);
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_d_desafio);
  EXPECT_EQ(host.plays.back().clip, Clip::sn_menus);
  EXPECT_EQ(host.plays.back().repeat, Repeat::Loop);

  global().idioma = Language::Spanish;
  start_challenge(17);
  cross_line({0});
  EXPECT_THAT(texts(), ElementsAre("Tiempo:  0:0:8", "El Gran Jefe", "¡Haz Ganado!"));
}

TEST_F(ChallengeScreens, ALossLeadsBackWithoutMusic) {
  global().idioma = Language::Spanish;
  start_challenge(17);
  cross_line({1});
  EXPECT_THAT(texts(), ElementsAre("Has Perdido."));
  leave_outcome();
  EXPECT_EQ(screen(), Screen::rm_d_desafio);
  EXPECT_FALSE(host.is_playing(Clip::sn_menus));
}

}  // namespace
}  // namespace brimwald
