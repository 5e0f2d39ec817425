/*
 * Follows the game from its start to the welcome screen: the choice of language, the intro and the
 * prompt to begin. The tests tap or let steps run, then read the screen, the pictures and the
 * host's clips. Timings are counted in steps, and the loops read what is drawn before they run a
 * step, so step 0 is the screen as it opened.
 */
#include <map>
#include <set>

#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::Contains;
using testing::IsEmpty;

class StartUp : public GameTest {};

TEST_F(StartUp, LeadsFromTheLanguageToTheWelcomeWithRecordsAndFactsLoaded) {
  struct Case {
    const char* button;
    Language language;
    int prompt_frame;
    std::size_t facts;
  };
  host.progress = {StoredFile::Status::Read, "[puntos]\nd_facil=2850\n"};
  for (const Case& c : {Case{"obj_btn_esp", Language::Spanish, 1, 38}, Case{"obj_btn_eng", Language::English, 0, 17}}) {
    restart();
    EXPECT_EQ(global().d_facil, 2850);
    EXPECT_EQ(host.plays.back(), (RecordingHost::Play{Clip::sn_street_racers, 10, Repeat::Once}));
    EXPECT_EQ(global().fnt_textbox.glyphs, Picture::spr_font_textbox);
    // A tap beside the buttons must choose nothing and leave them there.
    tap_anywhere();
    tap(c.button);
    ASSERT_EQ(screen(), Screen::rm_intro);
    EXPECT_EQ(global().idioma, c.language);
    EXPECT_TRUE(host.is_playing(Clip::sn_intro));

    // Leftovers of an earlier game, which have to be gone on the welcome screen.
    global().modo_copa = global().d_bg = 3;
    global().desafio = ChallengeKind::BigBoss;
    tap_anywhere();
    ASSERT_EQ(screen(), Screen::rm_inicio);
    // A tap that skips the intro stops its music; an intro that runs out lets it play on, as the
    // next test checks.
    EXPECT_THAT(host.playing, IsEmpty());
    EXPECT_EQ(drawn(Picture::spr_iniciar).at(0).frame, c.prompt_frame);
    EXPECT_EQ(global().dato.size(), c.facts);
    EXPECT_TRUE(global().modo_copa == 0 && global().d_bg == 0 && global().desafio == ChallengeKind::None);

    tap_anywhere();
    EXPECT_EQ(screen(), Screen::rm_primera_vez);
    EXPECT_THAT(host.plays, Contains(RecordingHost::Play{Clip::sn_menus, 10, Repeat::Loop}));
    EXPECT_EQ(host.volumes, (std::map<Clip, double>{{Clip::sn_intro, 0.3}}));
  }
}

TEST_F(StartUp, TheIntroEndsOnItsMusicsLastChordHavingLoadedEveryPictureAhead) {
  tap("obj_btn_eng");
  const std::vector<Picture> wanted = runtime().draw_list().wanted;
  std::set<Picture> seen;
  int steps = 0;
  for (; screen() == Screen::rm_intro && steps < 1000; ++steps) {
    for (const Draw& draw : runtime().draw_list().draws) seen.insert(draw.picture);
    EXPECT_EQ(drawn(Picture::spr_intro).empty(), steps >= 45) << steps;
    EXPECT_EQ(drawn(Picture::bg_mexico_ground).empty(), steps < 48) << steps;
    run_steps(1);
  }
  EXPECT_EQ(steps, 347);
  EXPECT_EQ(screen(), Screen::rm_inicio);
  EXPECT_TRUE(host.is_playing(Clip::sn_intro));
  // Already on show when the list was taken, and not in it. The rest must match exactly: a picture
  // missing from the list or listed in vain fails.
  seen.erase(Picture::spr_intro);
  EXPECT_THAT(seen, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(StartUp, TheCaptionsComeAndGoOnTime) {
  tap("obj_btn_esp");
  std::map<int, int> changes;  // From the step to the frame on show, or -1.
  for (int step = 0, last = -1; step < 320; ++step, run_steps(1)) {
    const auto caption = drawn(Picture::spr_cred_ini);
    const int frame = caption.empty() ? -1 : caption[0].frame;
    // Notes changes alone: frame 0 comes at step 72 and goes at 102, so it is up for 30 steps; the
    // next two stay for 60.
    if (frame != last) changes[step] = last = frame;
  }
  EXPECT_EQ(changes, (std::map<int, int>{{72, 0}, {102, -1}, {114, 1}, {174, -1}, {186, 2}, {246, -1}, {258, 3}}));
}

TEST_F(StartUp, ThePromptBlinksWithoutEverVanishing) {
  open(Screen::rm_inicio);
  // The 1 stands twice in the row: the alpha turns at 0.1 and so does not reach 0.
  for (const int tenths : {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}) {
    EXPECT_DOUBLE_EQ(drawn(Picture::spr_iniciar).at(0).look.alpha, tenths / 10.0);
    run_steps(1);
  }
}

}  // namespace
}  // namespace brimwald
