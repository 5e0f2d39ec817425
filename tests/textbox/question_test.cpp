/*
 * Opens scripts that end in a question, moves the cursor with keys, answers with a tap, and checks
 * which text follows. Branch files are replaced on the host by short texts, so the line shown
 * tells which option was taken. Cursor positions and option texts come from the draw list.
 */
#include "tests/textbox/text_box_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;

class Questions : public TextBoxTest {
 protected:
  // Waits a fixed time, because a question shows no arrow to wait for. The script must be short
  // enough to be typed within 40 steps.
  void ask(const std::string& script) {
    open_script(script);
    run_steps(40);
  }
  double list_cursor_y() const { return drawn(Picture::spr_textbox_list_cursor).at(0).at.y; }
};

TEST_F(Questions, YesOrNoStandsBelowTheTextAndTheAnswerLoadsItsBranch) {
  host.included["texts/12variable_test.txt"] = "no";
  ask("[N:Tavi]Go?[S:R][QT:0,Of course][QP:0,1][QP:1,2][Q:Y]");
  ASSERT_THAT(texts(), ElementsAre("Tavi", "Go?", "Of course", "No"));
  EXPECT_FALSE(arrow_shown());
  const auto lines = runtime().draw_list().texts;
  EXPECT_EQ(lines[2].area.top, lines[1].area.bottom + 6);
  EXPECT_EQ(lines[3].area.left, lines[2].area.right + 32);

  const auto cursor_x = [&] { return drawn(Picture::spr_textbox_cursor).at(0).at.x; };
  // The cursor starts on the first option, so the first Left wraps round to the second.
  for (const auto& [key, line] : {std::pair{Key::Left, 3}, {Key::Left, 2}, {Key::Right, 3}}) {
    press_key(key);
    EXPECT_EQ(cursor_x(), lines[line].area.left - 12);
  }
  input().press_key(Key::Left);
  press_key(Key::Right);  // Both at once cancel out.
  EXPECT_EQ(cursor_x(), lines[3].area.left - 12);
  // One sound for each key press in the loop; the pair that cancels out adds none.
  EXPECT_EQ(host.times_played(Clip::snd_textbox_move), 3);

  tap_anywhere();
  run_steps(1);
  EXPECT_THAT(texts(), ElementsAre("Tavi", "no"));  // At full speed again, and still under her name.
  EXPECT_EQ(host.times_played(Clip::snd_textbox_select), 1);
}

TEST_F(Questions, TheListsCursorGlidesAndWrapsAround) {
  host.included["texts/13textfilemerging_test.txt"] = "0\n1\nthree[E:0]\n3\n4\n5\nfour";
  // Down reaches "No", two more wrap round to "Yes". One Up then lands on "Cups", whose branch 4
  // starts at "four"; two land on "No", whose branch 3 starts at "three" and ends at its mark.
  // [QP:2,x] must leave branch 4 in place.
  for (const auto& [ups, branch] : {std::pair{1, "four"}, std::pair{2, "three"}}) {
    ask("?[QT:2,Cups][QT:6,x][QP:1,3][QP:2,4][QP:2,x][Q:3][Q:1][Q:7]");
    EXPECT_THAT(texts(), ElementsAre("?", "Yes", "No", "Cups"));
    EXPECT_EQ(list_cursor_y(), 76);
    input().press_key(Key::Down);
    // Options are 12 apart: the cursor covers 8 in two steps, then creeps by 1 and stays at 88.
    for (const double y : {80, 84, 85, 86, 87, 88, 88}) {
      run_steps(1);
      EXPECT_EQ(list_cursor_y(), y);
    }
    for (int i = 0; i < 2; ++i) press_key(Key::Down);
    for (int i = 0; i < ups; ++i) press_key(Key::Up);
    tap_anywhere();
    wait_for_arrow();
    EXPECT_THAT(texts(), ElementsAre(branch));
  }
}

// Up wraps the list's cursor to its third option, which a yes-or-no question lacks. Reaching "yes"
// shows that the second question starts on its first option, the one with a branch.
TEST_F(Questions, YesOrNoAfterAListStartsOnAnOptionThatItHas) {
  host.included["texts/11cutin_test.txt"] = "Sure?[QP:0,2][Q:Y]";
  host.included["texts/12variable_test.txt"] = "yes";
  ask("?[QP:2,1][Q:3]");
  press_key(Key::Up);
  tap_anywhere();
  run_steps(5);
  tap_anywhere();
  wait_for_arrow();
  EXPECT_THAT(texts(), ElementsAre("yes"));
}

TEST_F(Questions, AnAnswerWithoutABranchLeavesTheBoxToBeClosed) {
  ask("Go?[Q:Y]");
  tap_anywhere();
  EXPECT_THAT(texts(), ElementsAre("Go?"));
  EXPECT_TRUE(arrow_shown());
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
}

// In the first script the later [Q:1] takes the question back; in the other two a further box
// follows it.
TEST_F(Questions, OneThatIsWithdrawnOrComesBeforeTheLastBoxIsNotAsked) {
  for (const char* script : {"a[Q:Y][Q:1]", "a[Q:Y]\nb", "a[Q:4]\nb"}) {
    type(script);
    EXPECT_THAT(texts(), ElementsAre("a")) << script;
  }
}

}  // namespace
}  // namespace brimwald
