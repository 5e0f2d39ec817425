/*
 * Types short scripts with cut-in commands and checks what reaches the draw list, or how many
 * steps the typing takes. Positions and mouth frames are read from the pictures drawn, not from
 * the text box's own state, so the tests hold whatever way the box stores its cut-ins.
 */
#include "tests/textbox/text_box_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;

class CutInCommands : public TextBoxTest {
 protected:
  /// Where Tavi stands calm.
  std::vector<double> places() const {
    std::vector<double> found;
    for (const Draw& draw : drawn(Picture::spr_cutin_normal)) found.push_back(draw.at.x);
    return found;
  }

  // Samples 60 steps in a row, so a still mouth gives one frame and a moving one gives several. If
  // no mouth is drawn, at(0) throws.
  std::set<int> mouth_frames() {
    std::set<int> frames;
    for (int i = 0; i < 60; ++i, run_steps(1)) frames.insert(drawn(Picture::spr_cutin_normal_boca).at(0).frame);
    return frames;
  }
};

// Two steps from "a" to "b" mean that nothing held the typing. A play that ends holds it for its
// full length, even if the same play was already under way before "a"; one that loops must not
// hold it, or "b" would not come.
TEST_F(CutInCommands, FadesAndSinglePlaysHoldTheTyping) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"a[IN:1,0,N,100]b", 12},
      {"a[IC:0]b", 11},
      {"a[IA:0,1,N]b", 29},
      {"a[IA:0,2,N]b", 136},
      {"[IA:0,2,N]a[IA:0,2,N]b", 136},
      {"[IA:0,1,Y]a[IA:0,2,N]b", 136},
      {"a[IA:0,2,N,Y]b", 2},
      {"a[IA:0,2,Y]b", 2},
      // These plays would never end.
      {"a[IA:0,3,N]b", 2},
      {"[IO:1,0,N]a[IA:1,1,N]b", 2},
      {"[IW:0,4]a[IA:4,1,N]b", 2},
  };
  for (const auto& [script, steps] : cases) {
    EXPECT_EQ(steps_between_letters("[IN:0,0,N,100]" + script), steps) << script;
  }
  // Each spoiler stops, replaces or removes the play that the typing waits for. The limit of 40 is
  // far below the 136 steps of the undisturbed play, so a hold that outlives its play fails here.
  for (const std::string spoiler : {"[IS:0,A]", "[IO:0,1,N]", "[IC:0]", "[IA:0,2,Y]", "[IW:1,0]"}) {
    open_script("[IN:0,0,N,100]a[IA:0,2,N]" + spoiler);
    EXPECT_LT(wait_for_arrow(), 40) << spoiler;
  }
}

// IM puts the cut-in at 200, and the mirrored eyes are expected 13 to the right of that, with a
// negative xscale.
TEST_F(CutInCommands, PartsAreMirroredAboutTheAnchor) {
  type("[IN:0,0,N,100][IO:0,1,Y][IM:0,200]a");
  const Draw eyes = drawn(Picture::spr_cutin_enojado_ojos).at(0);
  EXPECT_EQ(eyes.at.x, 213);
  EXPECT_EQ(eyes.at.y, 341);
  EXPECT_EQ(eyes.look.xscale, -1);
  EXPECT_EQ(eyes.look.alpha, 1);
}

TEST_F(CutInCommands, TheBoxCoversTheCutInsAndAllElseButTheSkipButton) {
  type("[IN:0,0,N,100]a", Screen::rm_como_jugar);
  const std::vector<Draw>& draws = runtime().draw_list().draws;
  ASSERT_FALSE(places().empty());
  // The text box is drawn into a surface, so closing it puts the box over everything listed
  // earlier. The skip button alone follows.
  EXPECT_EQ(draws.at(draws.size() - 2).op, Draw::Op::CloseSurface);
  EXPECT_EQ(draws.back().picture, Picture::spr_skip);
}

TEST_F(CutInCommands, ALoopRunsUntilItIsStopped) {
  for (const std::string stop : {"[IS:0,1]", "[IS:0,A]", "[IO:0,0,N]"}) {
    // The newline starts a second box, so the stop command isn't reached until the tap below.
    type("[IN:0,0,N,100][IA:0,1,Y]a\n" + stop + "b");
    run_steps(30);
    EXPECT_THAT(mouth_frames(), ElementsAre(0, 1, 2, 3));
    tap_anywhere();
    EXPECT_THAT(mouth_frames(), ElementsAre(0)) << stop;
  }
}

TEST_F(CutInCommands, OnlyCountedSlotsOfTheTableAreDrawn) {
  std::string crowd;
  for (int i = 0; i < 20; ++i) crowd += "[IN:0,0,N,100]";
  const std::vector<std::pair<std::string, std::vector<double>>> cases = {
      {"[IN:0,0,N,100][IW:0,1]", {100}},
      {"[IN:0,0,N,100][IN:0,7,N,150][IW:0,1][IM:1,300]", {150, 300}},
      {"[IN:0,0,N,100][IN:1,0,N,200][IC:A]", {}},
      {"[IN:0,0,N,100][IC:0][IN:0,0,N,100][IW:0,1]", {100}},
      {"[IN:0,0,N,100][IN:0,x,N,150][IN:0,0,N,x][IM:0,x][IC:x][IW:0,6][IW:6,0]", {100}},
      {crowd + "[IN:5,0,N,200][IN:6,0,N,300]", {100, 200}},
  };
  for (const auto& [script, expected] : cases) {
    type(script + "a");
    EXPECT_EQ(places(), expected) << script;
  }
  type(crowd + "[IN:12,0,N,200][IN:13,0,N,300]a", Screen::rm_como_jugar);
  EXPECT_THAT(places(), ElementsAre(100, 200));
}

}  // namespace
}  // namespace brimwald
