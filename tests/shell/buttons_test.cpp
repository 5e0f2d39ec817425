/*
 * Presses the skip and back buttons and checks the next screen and what is heard. The recorded
 * plays are cleared after a screen opens, so just the button's own sound may follow.
 */
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;

using Buttons = GameTest;

const RecordingHost::Play kBackSound{Clip::sn_atras, 10, Repeat::Once};

TEST_F(Buttons, SkipLeavesTheWelcomeAndHowToPlayAsSoonAsItIsPressed) {
  for (const auto& [dialogue, language, frame] :
       {std::tuple{Screen::rm_primera_vez, Language::English, 0}, {Screen::rm_como_jugar, Language::Spanish, 1}}) {
    global().idioma = language;
    open(dialogue);
    host.plays.clear();
    EXPECT_EQ(find("obj_btn_skip").frame, frame);
    // The finger is never lifted, so this fails if the button waits for a release.
    input().press(1, middle_of("obj_btn_skip"));
    run_steps(1);
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
    EXPECT_THAT(host.plays, ElementsAre(kBackSound));
  }
}

TEST_F(Buttons, BackStopsThePodiumsFanfareAndKeepsTheMenuMusic) {
  open(Screen::rm_estadisticas);
  // Set by hand so that both clips play at once; leaving may stop only the fanfare, and the menu
  // music must not be started anew.
  host.playing = {Clip::sn_menus, Clip::sn_premiacion};
  host.plays.clear();
  tap("obj_btn_atras");
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
  EXPECT_THAT(host.plays, ElementsAre(kBackSound));
  EXPECT_TRUE(host.is_playing(Clip::sn_menus));
  EXPECT_FALSE(host.is_playing(Clip::sn_premiacion));
}

}  // namespace
}  // namespace brimwald
