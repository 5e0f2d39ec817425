/*
 * Plays whole single races, from the countdown through the running, the pause and the finish to
 * the results and the stored best time. Most tests open the track or start a race, set the clock
 * or the racers' positions by hand, run a few steps, and then read the HUD, the sounds and the
 * progress file. A second runs to 12 steps, and times are kept in hundredths. Records live both in
 * the globals and in the host's file, and several tests make the two differ on purpose.
 */
#include <set>

#include "race/codes.h"
#include "state/race_time.h"
#include "state/records.h"
#include "tests/support/bot.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The shared finish sets the clock one step short of the wanted time, because the step that
// notices the crossing also advances the clock. Frame 7 of 12 is 58 hundredths, so the result is
// 1:05:58, or 6558. Racers are put half a unit past the line, since standing on it doesn't count.
class SingleRace : public GameTest {
 protected:
  int clock() const { return RaceTime::on_clock(global()).in_hundredths(); }

  /// Ends a race at 1:05:58, with the given slots past the line.
  void finish(std::initializer_list<int> slots) {
    start_race();
    global().w_minutos = 1;
    global().w_segundos = 5;
    global().w_frames = 6;
    for (const int slot : slots) body(slot).x = kFinishX + 0.5;
    run_steps(1);
  }
};

TEST_F(SingleRace, TheCountdownDressesTheTrackAndStartsTheRaceAtGo) {
  global().pista_single = 9;
  global().idioma = Language::Spanish;
  host.stop_all_clips();
  // Menu music is playing on entry; the check after opening the track shows that it has been
  // stopped.
  host.play(Clip::sn_menus, 10, Repeat::Loop);
  open(Screen::rm_pista);
  EXPECT_THAT(host.playing, UnorderedElementsAre(Clip::sn_321, Clip::sn_vikingo));
  EXPECT_EQ(drawn(Picture::spr_321_controles).at(0).frame, 0);
  const double landmarks_x = drawn(Picture::bg_nordic_landmarks).at(0).at.x;
  EXPECT_DOUBLE_EQ(landmarks_x, -147.6);

  for (int step = 0; step < kCountdownSteps; ++step) {
    const auto digit = drawn(Picture::spr_321);
    // Each digit has 12 steps and fades over the first 10: step 5 gives 0.5, and steps 10 and 11
    // give 0, when it needn't be drawn at all.
    EXPECT_NEAR(digit.empty() ? 0 : digit[0].look.alpha, std::max(0.0, 1 - step % 12 / 10.0), 1e-9) << step;
    EXPECT_EQ(find("obj_single_321vamos").frame, step / 12);
    EXPECT_FALSE(global().ins_rival[0]);
    // Taps on the left and right run areas in turn; the missing footsteps checked below show that
    // they do nothing before the start.
    tap_at({step % 2 == 0 ? 60.0 : 1020.0, 420});
  }
  EXPECT_EQ(host.times_played(Clip::sn_321), 3);
  EXPECT_EQ(host.times_played(Clip::sn_vamos), 1);
  EXPECT_EQ(host.times_played(Clip::sn_paso), 0);
  EXPECT_TRUE(drawn(Picture::spr_321_controles).empty());
  EXPECT_EQ(drawn(Picture::bg_nordic_landmarks).at(0).at.x, landmarks_x);
  EXPECT_EQ(drawn(Picture::spr_1234).at(0).frame, 3) << "level rivals count as ahead";
  run_steps(12);
  EXPECT_TRUE(all("obj_single_321vamos").empty());
  EXPECT_EQ(clock(), 100);
}

// Each create event runs at once, so what the controller makes comes before the layout.
TEST_F(SingleRace, AtGoTheControllerIsMadeThenTheLayoutThenTheCamera) {
  start_race();
  const std::vector<std::size_t> order = {place_of("obj_iniciar_carrera"), place_of("obj_jugador"),
                                          place_of("obj_nivel_Single01"), place_of("obj_nopal"),
                                          place_of("obj_control_y_cam")};
  // A kind that doesn't exist gets a place after all real ones. Sorted places that end below it
  // therefore prove that each kind was found, not only that the order is right.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.back() < place_of("nothing"))
      << testing::PrintToString(order);
}

TEST_F(SingleRace, TheRivalsAreAnyThreeOthers) {
  std::set<int> seen;
  // The draw is random, so many races are needed to see all 16. If rivals are drawn evenly, 3 of
  // 15, one of them stays away from 60 races with a chance of 0.8 to the 60th, about 1 in 650,000.
  for (int race = 0; race < 60; ++race) {
    start_race();
    const std::set<int> field = {body(0).personaje, body(1).personaje, body(2).personaje, body(3).personaje};
    EXPECT_EQ(field.size(), 4);
    seen.insert(field.begin(), field.end());
  }
  EXPECT_EQ(seen.size(), 16);
}

TEST_F(SingleRace, PauseFreezesAllUntilTheSecondTapAndOffersAWayOut) {
  start_race();
  run_steps(20);
  tap("obj_pausa");
  const auto before = std::tuple(clock(), body(1).x, body(1).hspeed);
  run_steps(30);
  // This lands on a run button, which must not push the human while paused.
  tap_at({60, 420});
  EXPECT_EQ(std::tuple(clock(), body(1).x, body(1).hspeed), before);
  EXPECT_EQ(body().hspeed, 0);
  tap("obj_pausa");
  run_steps(1);
  EXPECT_GT(clock(), std::get<0>(before));
  EXPECT_TRUE(all("obj_av_abandonar").empty());

  tap("obj_pausa");
  tap("obj_av_abandonar");
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_menus));
}

TEST_F(SingleRace, OnlyABetterTimeIsARecord) {
  global().dificultad = Difficulty::Normal;
  // A stored 0 means no time yet, so anything beats it. Equalling 6558 isn't enough; it takes a
  // stored 6559 for 6558 to be a record.
  for (const auto& [best, is_record] : {std::pair{0, true}, {6559, true}, {6558, false}, {3000, false}}) {
    host.progress = {StoredFile::Status::Read, "[puntos]\nd_normal=" + std::to_string(best) + '\n'};
    load_records(host, global());
    finish({0});
    EXPECT_EQ(host.progress.text, "[puntos]\nd_normal=" + std::to_string(is_record ? 6558 : best) + '\n');
    EXPECT_THAT(texts(), Contains(is_record ? "Tiempo: 1: 5: 58" : "Time:    1:5:58"));
  }
}

// As another window or tab of the game does, after this one has read the file.
TEST_F(SingleRace, ATimeIsARecordOnlyIfItBeatsTheOneStoredAtTheFinish) {
  global().dificultad = Difficulty::Normal;
  for (const auto& [meanwhile, is_record] : {std::pair{3000, false}, {6558, false}, {6559, true}}) {
    host.progress = {StoredFile::Status::Read, "[puntos]\n"};
    load_records(host, global());
    // Changes the file after it was loaded, so the globals still hold no best time. A finish that
    // trusted them would overwrite a stored 3000 with the slower 6558.
    host.progress.text = "[puntos]\nd_normal=" + std::to_string(meanwhile) + '\n';
    host.plays.clear();
    finish({0});
    EXPECT_EQ(host.progress.text, "[puntos]\nd_normal=" + std::to_string(is_record ? 6558 : meanwhile) + '\n');
    // Without a record, the better time found in the file also replaces the one in memory.
    EXPECT_EQ(global().d_normal, is_record ? 6558 : meanwhile);
    EXPECT_EQ(host.times_played(Clip::sn_f_newrecord), is_record ? 1 : 0) << meanwhile;
    EXPECT_THAT(texts(), Contains(is_record ? "Tiempo: 1: 5: 58" : "Time:    1:5:58"));
  }
}

TEST_F(SingleRace, ARivalWhoCrossesWithTheHumanWinsButTheTimeCounts) {
  finish({0, 2});
  // The human is character 8. Crossing in the same step as a rival costs him the win, but his time
  // is still stored.
  EXPECT_NE(global().w_personaje, 8);
  EXPECT_EQ(global().d_facil, 6558);
}

TEST_F(SingleRace, TheResultsShowTheBannerThenTheWinnerAndTakeATapAfterThreeSeconds) {
  global().personaje = 9;
  finish({0});
  EXPECT_THAT(host.playing, UnorderedElementsAre(Clip::sn_victory, Clip::sn_f_newrecord, Clip::sn_dwe1a2));
  run_steps(23);
  EXPECT_THAT(texts(), Contains("NEW RECORD"));
  // The first 35 steps ignore taps, and the tap in step 36, three seconds in, leaves. The winner's
  // picture takes over from the banner at step 24.
  for (int step = 24; step < 36; ++step) {
    tap_anywhere();
    EXPECT_EQ(drawn(Picture::spr_dwenlow_win).size(), 1);
  }
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
  EXPECT_THAT(host.plays, Contains(RecordingHost::Play{Clip::sn_menus, 10, Repeat::Loop}));
}

TEST_F(SingleRace, ARunnerWinsAndAnIdlerLosesAndOneSeedGivesOneRace) {
  Player twin;
  // The cast gives both entries one type, which the braced list needs for its element type to be
  // deduced.
  for (Player* player : {static_cast<Player*>(this), &twin}) {
    player->open(Screen::rm_pista);
    Bot(*player, 4).finish_race();
    EXPECT_EQ(player->global().w_personaje, 8);
  }
  // Equal sound logs stand for equal races: a difference in pushes, hits or finish would show up
  // in what was played, or in what order.
  EXPECT_EQ(host.plays, twin.host.plays);
  const double best = global().d_facil;
  EXPECT_GT(best, 2000);

  restart();
  open(Screen::rm_pista);
  Bot(*this, 0).finish_race();
  EXPECT_NE(global().w_personaje, 8);
  EXPECT_EQ(global().d_facil, best);
}

TEST_F(SingleRace, NothingIsDrawnThatTheCountdownDidNotLoadAhead) {
  open(Screen::rm_pista);
  // Pictures drawn during the countdown count as loaded, as do those it asks for in advance. The
  // set is filled once here, because the draw list changes with each step.
  std::set<Picture> ready(runtime().draw_list().wanted.begin(), runtime().draw_list().wanted.end());
  for (const Draw& draw : runtime().draw_list().draws) ready.insert(draw.picture);
  for (Bot bot(*this, 2); screen() == Screen::rm_pista; bot.step()) {
    for (const Draw& draw : runtime().draw_list().draws)
      ASSERT_TRUE(ready.contains(draw.picture)) << name_of(draw.picture);
  }
}

TEST_F(SingleRace, EachDifficultyHasItsOwnPaceAndBestTime) {
  for (const auto& [difficulty, bound, line] : {std::tuple{Difficulty::Easy, 3.8, "d_facil=6558\n"},
                                                {Difficulty::Normal, 4.4, "d_normal=6558\n"},
                                                {Difficulty::Hard, 5, "d_dificil=6558\n"}}) {
    global().dificultad = difficulty;
    start_race();
    double strongest_push = 0;
    for (int step = 0; step < 100; ++step) {
      for (const int slot : {1, 2, 3}) {
        // Zeroing the speed after each reading keeps it from building up, so each value comes from
        // one step's push. The strongest of the 300 readings must lie within 0.2 below the bound,
        // such as 3.6 to 3.8 on Easy.
        strongest_push = std::max(strongest_push, std::exchange(body(slot).hspeed, 0));
      }
      run_steps(1);
    }
    EXPECT_NEAR(strongest_push, bound - 0.1, 0.1);
    finish({0});
    // Only the end is compared, as lines stored for the earlier difficulties may stand before it.
    EXPECT_THAT(host.progress.text, testing::EndsWith(line));
  }
}

TEST_F(SingleRace, ARivalsWinIsNoRecordAndTheNextRaceStartsFromZero) {
  finish({3});
  EXPECT_EQ(host.progress.text, "");
  EXPECT_THAT(texts(), Contains("Results"));
  start_race();
  EXPECT_EQ(clock(), 0);
  body().x = kFinishX;
  run_steps(1);
  EXPECT_EQ(screen(), Screen::rm_pista) << "on the line is not past it";
}

TEST_F(SingleRace, TheHudAndTheSceneryFollowTheRace) {
  start_race();
  EXPECT_EQ(find("obj_btn_powerup").alpha, 0.3);
  global().w_segundos = 59;
  // Two steps carry 59 seconds and 11 frames over to 1 minute, 0 seconds and 1 frame. With 7
  // seconds added and one more step, the clock reads 1, 7 and 2 frames, which is 17 hundredths
  // after rounding.
  global().w_frames = 11;
  body().x = body(2).x = 1000;
  body(2).hspeed = 20;
  body().energia = body(1).energia = 4.5;
  body().powerup = PowerUp::Burst;
  run_steps(2);
  global().w_segundos += 7;
  run_steps(1);

  std::vector<std::pair<double, int>> digits;
  for (const Draw& draw : drawn(Picture::spr_numeros)) digits.emplace_back(draw.at.x, draw.frame);
  EXPECT_THAT(digits, ElementsAre(std::pair{500, 1}, std::pair{550, 7}, std::pair{600, 17}));
  // Frames count from 0, so 1 is second place: only the rival in slot 2, who was given speed, is
  // ahead.
  EXPECT_EQ(drawn(Picture::spr_1234).at(0).frame, 1);
  EXPECT_EQ(body(1).energia, 5.25);
  EXPECT_EQ(drawn(Picture::spr_barra_energia).at(0).at.x, 87 + 15 * 6);
  EXPECT_EQ(find("obj_btn_powerup").alpha, 1);
  EXPECT_EQ(drawn(Picture::bg_mexico_sky).at(0).at.x, -180);
  EXPECT_EQ(find("obj_power_ball").x, 2000 - 4 * 5);
}

}  // namespace
}  // namespace brimwald
