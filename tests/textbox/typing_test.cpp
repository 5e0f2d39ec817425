/*
 * Plays small scripts through the dialogue screens on a recording host and checks, step by step,
 * what is typed, drawn, played and logged. A test puts its script in place of the dialogue files
 * and opens a screen, then runs a fixed number of steps or waits for the arrow. The expected step
 * counts follow from the typing doing one thing a step: pausing, waiting, running a command or
 * typing a letter. In texts() the speaker's name and the full lines come first, and the coloured
 * pieces follow as texts of their own.
 */
#include "tests/textbox/text_box_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Typing : public TextBoxTest {
 protected:
  // The box is drawn through a surface, so its opacity is the alpha of the first surface closed.
  // Without one the result is 0.
  double box_opacity() const {
    for (const Draw& draw : runtime().draw_list().draws) {
      if (draw.op == Draw::Op::CloseSurface) return draw.look.alpha;
    }
    return 0;
  }
  const std::vector<TextLine>& lines() const { return runtime().draw_list().texts; }
};

TEST_F(Typing, FadesInTypesAndGoesOnOnlyOnceTheArrowShows) {
  open_script("abc\nde");
  EXPECT_THAT(drawn(Picture::spr_textbox), IsEmpty());
  run_steps(1);
  EXPECT_DOUBLE_EQ(box_opacity(), 0.1);
  run_steps(kFadeInSteps - 1);
  EXPECT_THAT(texts(), IsEmpty());
  // Each tap also runs a step. The tap that still finds "abc" comes before the arrow and is
  // ignored; the next one turns to the second box and types its "d" in the same step.
  for (const char* typed : {"a", "ab", "abc", "abc", "d", "de"}) {
    tap_anywhere();
    EXPECT_THAT(texts(), ElementsAre(typed));
  }
  EXPECT_DOUBLE_EQ(box_opacity(), 0.7);
  tap_anywhere();  // The last box needs no arrow.
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
  EXPECT_EQ(host.times_played(Clip::snd_textbox_close), 1);
}

// For "a[P:3]b" one step runs the command, four pass in the pause and one types the b, which makes
// 6. A command with an unreadable word changes nothing but still costs its step, hence 2 for
// [P:soon] and [P:2.5].
TEST_F(Typing, CommandsSetThePace) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"ab", 1},          {"[S:S]ab", 4},    {"[S:R]ab", 12},      {"a[S:S]b", 5},   {"[S:R][S:N,R]ab", 1},
      {"[s:R][S]ab", 1},  {"[S:X]ab", 1},    {"a[P:3]b", 6},       {"a[P:0]b", 2},   {"a[P:2.5]b", 2},
      {"a[P:900]b", 903}, {"a[P:soon]b", 2}, {"a[P:3][P:3]b", 11}, {"a[P:2.0]b", 5},
  };
  for (const auto& [script, steps] : cases) EXPECT_EQ(steps_between_letters(script), steps) << script;
}

// A count too long for an integer must still hold the typing, neither wrapping round nor being
// dropped.
TEST_F(Typing, APauseMayOutlastAnyPlayer) {
  open_script("a[P:99999999999999999999999999]b");
  run_steps(3 * kPatience);
  EXPECT_THAT(texts(), ElementsAre("a"));
}

TEST_F(Typing, CommandsAtTheEndOfABoxOrInAnEmptyOneReachTheNext) {
  open_script("a[P:3][N:Tavi,Ana]\n[N:0]\nb");
  run_steps(kFadeInSteps + 1);
  EXPECT_THAT(texts(), ElementsAre("Tavi", "a"));
  wait_for_arrow();
  tap_anywhere();
  EXPECT_TRUE(arrow_shown());
  tap_anywhere();
  // The pause left over from the first box is not spent in the empty one. The tap and these three
  // steps are its four; of the next two, one runs [N:0] and the other types the b.
  run_steps(3);
  EXPECT_THAT(texts(), ElementsAre("Tavi"));
  run_steps(2);
  EXPECT_THAT(texts(), ElementsAre("b"));
  EXPECT_THAT(drawn(Picture::spr_textbox_name), IsEmpty());
}

TEST_F(Typing, SpeedAndVoiceCarryOverToTheNextBox) {
  type("a[S:S][V:H]\nbc");
  tap_anywhere();
  // The tap's own step is the first wait. Two more waits, the b, three waits, the c and the
  // arrow's step make 8.
  EXPECT_EQ(wait_for_arrow(), 8);
  EXPECT_EQ(host.times_played(Clip::snd_voicehigh), 1);
}

TEST_F(Typing, TheArrowBobsInItsDialoguesPlace) {
  for (const auto& [on, y] : {std::pair{Screen::rm_primera_vez, 436}, {Screen::rm_aventura, 466}}) {
    type("a", on);
    for (const int frame : {0, 1, 2, 3, 0}) {
      const Draw arrow = drawn(Picture::spr_textbox_arrow).at(0);
      EXPECT_EQ(arrow.frame, frame);
      EXPECT_THAT(arrow.at, testing::FieldsAre(784, y));
      run_steps(10);
    }
  }
}

TEST_F(Typing, BlipsFollowTheVoiceAndThinOutWithSpeed) {
  // Letters are counted, not bytes: the 9 letters of the first script blip at the 4th and 8th,
  // while its 12 bytes would give three blips.
  const std::vector<std::tuple<const char*, Clip, std::size_t>> cases = {
      {"ñandú ñu.", Clip::snd_voicemed, 2},
      {"[V:H][S:S]abcde", Clip::snd_voicehigh, 2},
      {"[V:L][S:R]a b#c", Clip::snd_voicelow, 4},
      {"[V:T][V:?]abcd", Clip::snd_voicelow, 1},
      {"[V:0]abcd[F:0,1][F:1,0][F:0,0]", Clip::snd_textbox_sfx_shock, 1},
  };
  for (const auto& [script, clip, times] : cases) {
    type(script);
    EXPECT_EQ(host.plays, std::vector<RecordingHost::Play>(times, {clip, 1, Repeat::Once})) << script;
  }
}

TEST_F(Typing, TypesTheVariable) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"é[X:test_level]!", "é32!"},
      {"=[XS:test_level,7][XS:test_level,x][XS:speed,9][X:test_level]", "=7"},
      {"=[X:speed]", "=!ERROR!"},
      {"[X:test_level]ab[X:test_level]c", "3232abc"},  // The first does not move the second.
  };
  for (const auto& [script, typed] : cases) {
    type(script);
    EXPECT_THAT(texts(), ElementsAre(typed));
  }
  // The space is needed, because a box without text would not run its command.
  type("[X:test_level] ", Screen::rm_aventura);
  EXPECT_THAT(texts(), ElementsAre("80 "));
}

TEST_F(Typing, AColourLiesOnItsLettersAcrossALineBreakAndEndsWithTheBox) {
  type("Sí, [C:5]uno#dos[C:C] y [C:9]tres\nfin");
  ASSERT_THAT(texts(), ElementsAre("Sí, uno", "dos y tres", "uno", "dos", "tres"));
  EXPECT_EQ(lines()[2].area.right, lines()[0].area.right);
  EXPECT_EQ(lines()[2].area.top, lines()[0].area.top);
  EXPECT_EQ(lines()[3].area.left, lines()[1].area.left);
  EXPECT_EQ(lines()[3].area.top, lines()[0].area.bottom);
  EXPECT_EQ(lines()[3].color, (Color{255, 153, 0}));
  EXPECT_EQ(lines()[4].color, kWhite);
  tap_anywhere();
  wait_for_arrow();
  EXPECT_THAT(texts(), ElementsAre("fin"));
}

// With room for four colours [C:5] is ignored, so the fourth run goes on over the e until [C:C]
// ends it. The unreadable [C:red] takes up no room.
TEST_F(Typing, ColoursPastTheLimitLeaveTheLastOneOpen) {
  const std::string script = "[C:1]a[C:2]b[C:red][C:3]c[C:4]d[C:5]e[C:C]f";
  type(script);
  EXPECT_THAT(texts(), ElementsAre("abcdef", "a", "b", "c", "de"));
  type(script, Screen::rm_como_jugar);
  EXPECT_THAT(texts(), ElementsAre("abcdef", "a", "b", "c", "d", "e"));
}

TEST_F(Typing, LinesPastTheFourthAreNotShown) {
  type("1#2#3#4#[C:1]5#6");
  EXPECT_THAT(texts(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(Typing, AMissingFileIsOneEmptyBoxAndALineInTheLog) {
  host.included["texts/welcome.txt"] = std::nullopt;
  open(Screen::rm_primera_vez);
  wait_for_arrow();
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_THAT(host.log_lines, testing::Contains(testing::HasSubstr("welcome.txt")));
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
}

TEST_F(Typing, NoJumbleOfCommandsHoldsThePlayer) {
  const std::vector<std::string> types = {"S",  "P",  "X",  "C",  "N",  "Q",  "QT", "IC",
                                          "IN", "IN", "IO", "IM", "IA", "IA", "IS", "IW"};
  // None of these words names a speed and the longest pause they give is 6, so kPatience steps are
  // enough to reach the end.
  const std::vector<std::string> words = {"0", "0", "0", "1", "1", "2", "5", "6", "-1", "0.5", "Y", "A", "C", ""};
  const std::vector<std::string> fillers = {"", "", "", "a", "ñ", "#", "[", "]", "\n", "\xc3"};
  const auto any_of = [&](const std::vector<std::string>& choices) {
    return choices[runtime().random().integer(static_cast<int>(choices.size()) - 1)];
  };
  for (int round = 0; round < 300; ++round) {
    std::string script;
    for (int i = 0; i < 30; ++i) {
      script += any_of(fillers) + "[" + any_of(types) + ":";
      for (const char after : {',', ',', ',', ']'}) script += any_of(words) + after;
    }
    open_script(script);
    for (int step = 0; step < kPatience && screen() == Screen::rm_primera_vez; ++step) {
      input().press_key(step % 3 == 0 ? Key::Left : Key::Up);
      tap_anywhere();
    }
    ASSERT_EQ(screen(), Screen::rm_menu_principal) << script;
  }
}

}  // namespace
}  // namespace brimwald
