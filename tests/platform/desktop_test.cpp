#include "platform/desktop/mixer.h"
#include "platform/desktop/offscreen.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

class Desktop : public GameTest {
 protected:
  ~Desktop() override { SDL_Quit(); }
};

TEST_F(Desktop, TheViewKeepsItsShapeAndASurfaceIsShownAsOnePicture) {
  DrawList list;
  Canvas canvas(runtime().atlas(), list, 0);
  canvas.through_surface(0.5, [&] {
    canvas.veil(kWhite, 1);
    canvas.veil(kWhite, 1);
  });
  canvas.picture(Picture::bg_egypt_sky, 0, 400, 0);

  Offscreen wide(runtime().atlas(), assets_folder(), 1400, 720);  // Margins of 100 at the sides.
  const auto* pixels = static_cast<const Uint32*>(wide.paint(list).pixels);
  const auto red = [&](int x, int y) { return pixels[y * 1400 + x] >> 16 & 255; };
  EXPECT_EQ(red(99, 10), 0);
  EXPECT_NEAR(red(100, 719), 128, 2);
  EXPECT_GT(red(1299, 10), 0);
  EXPECT_EQ(red(1300, 10), 0);
}

TEST_F(Desktop, EffectsGiveWayByPriorityAndNeverStopTheMusic) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Mixer mixer(assets_folder());
  ASSERT_TRUE(mixer.has_device());
  mixer.play(Clip::sn_menus, 1, Repeat::Loop);
  mixer.play(Clip::sn_paso, 0, Repeat::Loop);
  for (int again = 0; again < 40; ++again) mixer.play(Clip::sn_trueno, 10, Repeat::Loop);
  EXPECT_TRUE(mixer.is_playing(Clip::sn_paso)) << "a restarted clip keeps to one channel";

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

}  // namespace
}  // namespace brimwald
