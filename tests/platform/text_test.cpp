/*
 * Checks that text survives UTF-8 conversion both ways, breaks into lines at a given width and is
 * drawn at the right x.
 */
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::ElementsAre;
using Text = GameTest;

TEST_F(Text, CountsCharactersAndSurvivesBrokenBytes) {
  EXPECT_EQ(from_utf8("¿ñ…😀"), U"¿ñ…😀");
  EXPECT_EQ(to_utf8(U"a¿ñ…😀"), "a¿ñ…😀");
  // Each undecodable byte becomes one question mark, and good bytes around it are kept: c3 lacks
  // its continuation, yet the bracket after it stays.
  EXPECT_EQ(from_utf8("a\xc3(\x80\xe2\x80"), U"a?(???");
}

TEST_F(Text, BreaksAtHashesAndBetweenWords) {
  const Typesetter type(runtime().atlas(), font_01);
  EXPECT_THAT(type.lines("uno dos tres##fin", type.width("uno dos")), ElementsAre("uno dos", "tres", "", "fin"));
  EXPECT_THAT(type.lines("Tenochtitlán es", 5), ElementsAre("Tenochtitlán", "es"));
  EXPECT_EQ(type.width("a#wide line#b"), type.width("wide line"));
}

TEST_F(Text, IsAlignedOnItsX) {
  DrawList list;
  Canvas canvas(runtime().atlas(), list, 100);
  canvas.text(500, 0, "Águila#ñ", {.align = Align::Centre, .spacing = 40});
  canvas.text(500, 0, "Águila", {.align = Align::Right});
  ASSERT_EQ(list.texts.size(), 3);
  // The canvas shifts x by 100, so 500 lands at 400 and the edges of a centred line sum to 800.
  EXPECT_NEAR(list.texts[0].area.left + list.texts[0].area.right, 800, 1);
  EXPECT_EQ(list.texts[1].area.top, 40);
  EXPECT_EQ(list.texts[2].area.right, 400);
}

}  // namespace
}  // namespace brimwald
