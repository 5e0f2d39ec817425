/*
 * Exercises the desktop drawing, picture loading and sound against real SDL, without a window or
 * audible output. Drawing is judged by the pixels painted offscreen, loading by the width of the
 * textures, and sound by which clips still play.
 */
#include "platform/desktop/mixer.h"
#include "platform/desktop/offscreen.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

class Desktop : public GameTest {
 protected:
  // Runs after the test's own locals are gone, so renderers and mixers are released before SDL
  // shuts down, and the next test starts SDL afresh.
  ~Desktop() override { SDL_Quit(); }
};

TEST_F(Desktop, TheViewKeepsItsShapeAndASurfaceIsShownAsOnePicture) {
  DrawList list;
  Canvas canvas(runtime().atlas(), list, 0);
  // Two full white veils fade as one picture: half of 255 over black gives about 128. Faded one by
  // one, they would give about 191.
  canvas.through_surface(0.5, [&] {
    canvas.veil(kWhite, 1);
    canvas.veil(kWhite, 1);
  });
  canvas.picture(Picture::bg_egypt_sky, 0, 400, 0);

  Offscreen wide(runtime().atlas(), assets_folder(), 1400, 720);  // Margins of 100 at the sides.
  const auto* pixels = static_cast<const Uint32*>(wide.paint(list).pixels);
  // Red is the third byte from the bottom of each pixel, and rows follow each other without
  // padding, 1400 pixels apart.
  const auto red = [&](int x, int y) { return pixels[y * 1400 + x] >> 16 & 255; };
  EXPECT_EQ(red(99, 10), 0);
  EXPECT_NEAR(red(100, 719), 128, 2);
  EXPECT_GT(red(1299, 10), 0);
  EXPECT_EQ(red(1300, 10), 0);
}

TEST_F(Desktop, SheetsDroppedWhileTheyLoadComeBackAtTheRightDensity) {
  // The renderer draws into this surface, so the surface is declared first and destroyed last.
  const Surface output(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(output.get()));
  Sheets sheets(renderer.get(), assets_folder());
  std::vector<int> widths;
  for (const int density : {2, 1, 2}) {
    // These requests do not wait, so the change of density can catch them half done; the waiting
    // request below must then deliver the new density.
    for (const Picture picture : {Picture::spr_kel_run, Picture::spr_nopal}) sheets.request({picture}, false);
    sheets.set_density(density);
    sheets.request({Picture::spr_nopal}, true);
    // The new element starts at 0 and is filled by the query, so a failed query shows up as a
    // width of 0.
    SDL_QueryTexture(sheets.texture({Picture::spr_nopal}), nullptr, nullptr, &widths.emplace_back(), nullptr);
  }
  EXPECT_THAT(widths, testing::ElementsAre(2 * widths[1], testing::Gt(0), 2 * widths[1]));

  const Sheet missing{Picture::spr_nopal, 99};
  // Asking for a sheet that does not exist is quiet; the error comes when its texture is wanted.
  sheets.request(missing, true);
  EXPECT_THROW(sheets.texture(missing), std::runtime_error);
}

TEST_F(Desktop, EffectsGiveWayByPriorityAndNeverStopTheMusic) {
  // The dummy driver needs no sound card, and the override priority beats a driver chosen in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Mixer mixer(assets_folder());
  ASSERT_TRUE(mixer.has_device());
  mixer.play(Clip::sn_menus, 1, Repeat::Loop);
  mixer.play(Clip::sn_paso, 0, Repeat::Loop);
  for (int again = 0; again < 40; ++again) mixer.play(Clip::sn_trueno, 10, Repeat::Loop);
  EXPECT_TRUE(mixer.is_playing(Clip::sn_paso)) << "a restarted clip keeps to one channel";

  // Twenty different clips at priority 5 need more channels than are free: the one at 0 gives way,
  // the one at 10 stays. The music plays on although its own priority is only 1.
  for (int i = 0; i < 20; ++i) mixer.play(static_cast<Clip>(static_cast<int>(Clip::sn_yax1a) + i), 5, Repeat::Loop);
  mixer.drop_idle_clips();
  EXPECT_FALSE(mixer.is_playing(Clip::sn_paso));
  EXPECT_TRUE(mixer.is_playing(Clip::sn_trueno));
  EXPECT_TRUE(mixer.is_playing(Clip::sn_menus));

  mixer.stop(Clip::sn_rock);
  EXPECT_TRUE(mixer.is_playing(Clip::sn_menus));
  mixer.stop_all();
  EXPECT_FALSE(mixer.is_playing(Clip::sn_menus) || mixer.is_playing(Clip::sn_trueno));
}

TEST_F(Desktop, TheIntroRingsOutUnderTheMenuMusic) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Mixer mixer(assets_folder());
  mixer.play(Clip::sn_intro, 10, Repeat::Once);
  // Starting the looping music must not cut off a clip that is still playing once.
  mixer.play(Clip::sn_menus, 10, Repeat::Loop);
  EXPECT_TRUE(mixer.is_playing(Clip::sn_intro));
  EXPECT_TRUE(mixer.is_playing(Clip::sn_menus));
}

}  // namespace
}  // namespace brimwald
