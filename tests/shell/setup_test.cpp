/*
 * Walks through the screens between the menu and a race: difficulty, racer, track and controls.
 * The tests tap buttons or points, then read global(), the pictures drawn and the clips played.
 * free_racers opens the racers' screen and tells from its pictures who is unlocked;
 * unlock_everyone writes the records that free them all, and is called before that screen is
 * opened. Racers and tracks count from 1 but their frames from 0.
 */
#include <algorithm>
#include <set>

#include "race/roster.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SetUpScreens : public GameTest {
 protected:
  /// Of a picture that is on the screen once.
  Draw only(Picture picture) const {
    const auto draws = drawn(picture);
    // An ASSERT cannot stand in a function that returns a value, so it is at(0) that stops the
    // test, by throwing, when nothing is drawn.
    EXPECT_EQ(draws.size(), 1U) << name_of(picture);
    return draws.at(0);
  }

  /// The racers who show their own thumbnail on a new visit.
  std::set<int> free_racers() {
    open(Screen::rm_selec_personaje);
    std::set<int> racers;
    for (const Draw& draw : drawn(Picture::spr_pers_boton)) racers.insert(draw.frame + 1);
    // Each of the 16 places shows a thumbnail or the locked picture. Two thumbnails of one racer
    // would merge in the set and make the sum too small.
    EXPECT_EQ(racers.size() + drawn(Picture::spr_pers_secreto).size(), 16U);
    return racers;
  }

  void unlock_everyone() {
    global().copas_logradas.fill(3);
    global().d_palomita.fill(1);
  }
};

TEST_F(SetUpScreens, LeadIntoTheRaceThatWasChosen) {
  open(Screen::rm_dificultad);
  for (const char* button : {"obj_btn_dificil", "obj_btn_oque", "obj_pers_ok", "obj_btn_pista8", "obj_bg_ok"}) {
    tap(button);
  }
  run_steps(40);
  ASSERT_EQ(screen(), Screen::rm_explicacion);
  tap_anywhere();
  run_steps(kCountdownSteps);
  EXPECT_EQ(global().dificultad, Difficulty::Hard);
  EXPECT_EQ(body().personaje, 7);
  EXPECT_FALSE(drawn(Picture::bg_egypt_ground).empty());
}

TEST_F(SetUpScreens, EachHasAWayBackForAFingerThatLingers) {
  for (const Screen from :
       {Screen::rm_dificultad, Screen::rm_selec_personaje, Screen::rm_selec_pista, Screen::rm_explicacion}) {
    open(from);
    const Point back = middle_of("obj_btn_atras");
    input().press(0, back);
    run_steps(2);
    EXPECT_EQ(screen(), from);
    input().release(0, back);
    run_steps(1);
    EXPECT_EQ(screen(), Screen::rm_menu_principal) << name_of(from);
  }
}

TEST_F(SetUpScreens, ADifficultyButtonSetsWhatItShows) {
  struct Case {
    const char* button;
    Language language;
    int frame;
    Difficulty difficulty;
  };
  const std::vector<Case> cases = {{"obj_btn_facil", Language::English, 3, Difficulty::Easy},
                                   {"obj_btn_normal", Language::Spanish, 1, Difficulty::Normal},
                                   {"obj_btn_dificil", Language::English, 5, Difficulty::Hard}};
  for (const auto& [button, language, frame, difficulty] : cases) {
    global().idioma = language;
    // Cleared, so that the value checked below can only have come from this visit.
    global().dificultad = Difficulty::None;
    open(Screen::rm_dificultad);
    EXPECT_EQ(find(button).frame, frame);
    tap(button);
    EXPECT_EQ(global().dificultad, difficulty);
    EXPECT_EQ(host.plays.back().clip, Clip::sn_seleccion);
  }
}

TEST_F(SetUpScreens, OnlyGoldUnlocksACupsRacer) {
  for (int cup = 1; cup <= 6; ++cup) {
    global().copas_logradas.fill(2);
    // The cups run against the racers: entry 4 frees racer 2. The five other cups hold 2, one
    // short of gold, and free nobody; racers 7 and 8 need no cup.
    global().copas_logradas.at(6 - cup) = 3;
    EXPECT_THAT(free_racers(), ElementsAre(cup, 7, 8));
  }
}

TEST_F(SetUpScreens, OnlyAllThreeChallengesUnlockABackgroundsRacer) {
  for (int background = 1; background <= 8; ++background) {
    auto& done = global().d_palomita;
    done.fill(1);
    // The records lie in three blocks of eight, one for each kind. Background 4 gives 4 % 3 * 8 =
    // 8: entries 8 to 15 are emptied and 11 is set again, so 3, 11 and 19 are done and racer 12 is
    // free, while every other background lacks one.
    const int first_of_kind = background % 3 * 8;
    std::fill_n(done.begin() + first_of_kind, 8, 0);  // One kind is still to do everywhere.
    done.at(first_of_kind + background - 1) = 1;
    EXPECT_THAT(free_racers(), ElementsAre(7, 8, 8 + background));
  }
}

TEST_F(SetUpScreens, ALockedRacerOnlyRefuses) {
  open(Screen::rm_selec_personaje);
  tap("obj_btn_oque");
  const Clip answer = host.plays.back().clip;
  tap("obj_btn_yaxt");
  EXPECT_EQ(host.plays.back().clip, Clip::sn_no);
  // A refusal sounds over the chosen racer's answer and does not cut it off, as the answer of
  // another free racer would.
  EXPECT_TRUE(host.is_playing(answer));
  EXPECT_EQ(global().personaje, 7);
  EXPECT_EQ(only(Picture::spr_cuadro_pers).at.x, 165);
  EXPECT_THAT(texts(), ElementsAre("The Artist"));
}

TEST_F(SetUpScreens, EachPlaceOfTheGridChoosesItsRacer) {
  constexpr std::array<std::array<int, 4>, 4> kGrid = {{{8, 7, 9, 10}, {11, 12, 3, 4}, {1, 2, 13, 14}, {15, 16, 5, 6}}};
  // The rows are not evenly spaced, so they are listed; the columns are 125 apart. Place 6 is row
  // 1, column 2: racer 3, with its corner at (290, 132).
  constexpr std::array<double, 4> kRowY = {23, 132, 239, 346};
  unlock_everyone();
  global().idioma = Language::Spanish;
  open(Screen::rm_selec_personaje);
  for (int place = 0; place < 16; ++place) {
    const int racer = kGrid[place / 4][place % 4];
    const Point corner{40.0 + place % 4 * 125, kRowY[place / 4]};
    tap_at({corner.x + 57, corner.y + 50});
    EXPECT_EQ(global().personaje, racer);
    EXPECT_EQ(only(Picture::spr_sel_personaje).frame, racer - 1);
    EXPECT_EQ(only(Picture::spr_cuadro_pers).at.x, corner.x);
    EXPECT_EQ(only(Picture::spr_cuadro_pers).at.y, corner.y);
    EXPECT_THAT(texts(), ElementsAre(find_racer(racer)->spanish_name));
  }
}

TEST_F(SetUpScreens, ARacerAnswersWithEitherTakeAndCutsTheLastAnswerShort) {
  unlock_everyone();
  open(Screen::rm_selec_personaje);
  // Leaves the music alone in the list, so that the check after each tap can name exactly what
  // plays: the music and the newest answer.
  host.playing = {Clip::sn_menus};
  const auto answers = [&](Language language, const char* button) {
    global().idioma = language;
    std::set<Clip> heard;
    // With even odds, twenty taps bring the same take throughout about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
      tap(button);
      heard.insert(host.plays.back().clip);
      EXPECT_THAT(host.playing, UnorderedElementsAre(Clip::sn_menus, host.plays.back().clip));
    }
    return heard;
  };
  EXPECT_THAT(answers(Language::English, "obj_btn_dwen"), UnorderedElementsAre(Clip::sn_dwe1a2, Clip::sn_dwe1b2));
  EXPECT_THAT(answers(Language::English, "obj_btn_isqu"), UnorderedElementsAre(Clip::sn_isq1a, Clip::sn_isq1b));
  EXPECT_THAT(answers(Language::Spanish, "obj_btn_dwen"), UnorderedElementsAre(Clip::sn_dwe1a, Clip::sn_dwe1b));
}

TEST_F(SetUpScreens, TheRacersOkLeadsOnByMode) {
  struct Case {
    int modo_copa;
    ChallengeKind desafio;
    Screen next;
  };
  // In cup mode the challenge makes no difference, and with mode 2 the button leaves the screen as
  // it is.
  const std::vector<Case> cases = {{0, ChallengeKind::None, Screen::rm_selec_pista},
                                   {0, ChallengeKind::BigBoss, Screen::rm_d_desafio},
                                   {1, ChallengeKind::None, Screen::rm_selec_copa},
                                   {1, ChallengeKind::TimeTrial, Screen::rm_selec_copa},
                                   {2, ChallengeKind::None, Screen::rm_selec_personaje}};
  for (const auto& [modo_copa, desafio, next] : cases) {
    global().modo_copa = modo_copa;
    global().desafio = desafio;
    open(Screen::rm_selec_personaje);
    tap("obj_pers_ok");
    EXPECT_EQ(screen(), next);
  }
}

TEST_F(SetUpScreens, EveryVisitStartsWithKelvaroAndMexico) {
  // Choices left from earlier play, which the two screens must replace with racer 8 and track 1.
  global().personaje = 3;
  global().pista_single = 6;
  open(Screen::rm_selec_personaje);
  EXPECT_THAT(texts(), ElementsAre("Kelvaro"));
  tap("obj_pers_ok");
  EXPECT_THAT(texts(), ElementsAre("Mexico"));
  EXPECT_EQ(global().personaje, 8);
  EXPECT_EQ(global().pista_single, 1);
}

TEST_F(SetUpScreens, EachThumbnailChoosesItsTrack) {
  global().idioma = Language::Spanish;
  open(Screen::rm_selec_pista);
  // Counts down because track 1 is chosen from the start, and a first tap on it would prove
  // nothing.
  for (int track = 11; track >= 1; --track) {
    const double left = 40 + 65 * (track - 1);
    // Thumbnails are 65 apart and the tap falls just short of the next one: for track 1 it is at
    // 104, and track 2 starts at 105.
    tap_at({left + 64, 60});
    EXPECT_EQ(global().pista_single, track);
    EXPECT_EQ(only(Picture::spr_bg_previos).frame, track - 1);
    EXPECT_EQ(only(Picture::spr_cuadro_bg).at.x, left);
  }
  EXPECT_EQ(host.times_played(Clip::sn_seleccion), 11);
  tap("obj_btn_pista2");
  EXPECT_THAT(texts(), ElementsAre("Nueva España"));
}

TEST_F(SetUpScreens, TheControlsAreLabelledInTheirColours) {
  using Label = std::pair<std::string, Color>;
  const auto labels = [&](Language language) {
    global().idioma = language;
    open(Screen::rm_explicacion);
    expect_texts_fit();
    std::vector<Label> found;
    for (const TextLine& line : runtime().draw_list().texts) {
      if (line.color != kBlack) found.emplace_back(line.text, line.color);
    }
    return found;
  };
  EXPECT_THAT(labels(Language::English),
              ElementsAre(Label{"Run", kBlue}, Label{"Attack", kRed}, Label{"Jump", kYellow}));
  EXPECT_THAT(labels(Language::Spanish),
              ElementsAre(Label{"Corre", kBlue}, Label{"Atacar", kRed}, Label{"Saltar", kYellow}));
  EXPECT_EQ(only(Picture::spr_explicacion).frame, 1);
}

TEST_F(SetUpScreens, TheControlsPicturePulsesFromFullOpacity) {
  open(Screen::rm_explicacion);
  // The alpha falls by a tenth a step, stays at 0.1 for two steps and climbs back, with 1.0 shown
  // once at the top. The first value is read before any step has run.
  for (const int tenths : {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}) {
    EXPECT_NEAR(only(Picture::spr_explicacion).look.alpha, tenths / 10.0, 1e-9);
    run_steps(1);
  }
}

}  // namespace
}  // namespace brimwald
