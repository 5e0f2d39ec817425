/*
 * Checks the dialogue files that the game ships with. The first test parses each file and measures
 * its boxes against the font, without playing them; the second plays the dialogues in both
 * languages, by taps, to the screen that should follow. A change to a text, the font or the box
 * size can fail here.
 */
#include "content/glyphs.h"
#include "tests/textbox/text_box_test.h"
#include "textbox/dialogue_state.h"

namespace brimwald {
namespace {

class ShippedTexts : public TextBoxTest {
 protected:
  /// Taps through a dialogue and gives its first line, which is drawn after the name.
  std::string read_through(Screen dialogue) {
    open(dialogue);
    wait_for_arrow();
    const std::vector<std::string> first_box = texts();
    // Gives up after kPatience steps, so a dialogue that gets stuck fails the caller's check of
    // the screen instead of hanging the test.
    for (int step = 0; step < kPatience && screen() == dialogue; ++step) tap_anywhere();
    return first_box.at(1);
  }
};

TEST_F(ShippedTexts, FitTheBoxAndHaveAllTheirGlyphs) {
  constexpr int kClearOfTheArrow = 760;
  const Typesetter type(runtime().atlas(), global().fnt_textbox);
  // The box must hold its full number of lines without running off the bottom of the view.
  EXPECT_LE(textbox_text_y + textbox_maxlines * type.line_height(), kViewHeight);

  const std::vector<std::pair<std::string, int>> dialogues = {
      {"welcome", 0},
      {"text_engine_test_final", 0},
      {"como_jugar_eng", 0},
      {"como_jugar", 0},
      {"aventura_eng", 0},
      {"aventura", 0},
      {"11cutin_test", 0},
      {"12variable_test", 0},
      {"13textfilemerging_test", 2},
      {"13textfilemerging_test", 6},
  };
  for (const auto& [name, skip] : dialogues) {
    for (const ScriptBox& box : parse_dialogue(host.read_included("texts/" + name + ".txt").value(), skip)) {
      const std::string text = to_utf8(box.edited_text);
      SCOPED_TRACE(testing::Message() << name << ": " << text);
      EXPECT_FALSE(text.empty());
      // The parser leaves a bracket that belongs to no command in the text, so one found here
      // would be shown to the player.
      EXPECT_EQ(text.find_first_of("[]"), std::string::npos);
      EXPECT_LE(type.width(text), kClearOfTheArrow);
      EXPECT_LE(type.lines(text).size(), textbox_maxlines);
      for (const char32_t character : box.edited_text) {
        // A negative frame means no glyph. This must be an ASSERT, because the frame is used as an
        // index right after.
        ASSERT_GE(glyph_frame(character), 0);
        const AtlasFrame& glyph = runtime().atlas()[global().fnt_textbox.glyphs].frames.at(glyph_frame(character));
        // An empty glyph would leave a gap in the line, which is right for a space alone.
        EXPECT_TRUE(character == U' ' || glyph.width > 0);
      }
    }
  }
}

TEST_F(ShippedTexts, AreInThePlayersLanguageAndLeadOnWithTapsAlone) {
  const std::vector<std::tuple<Screen, const char*, const char*, Screen>> dialogues = {
      {Screen::rm_primera_vez, "Welcome", "Hola", Screen::rm_menu_principal},
      {Screen::rm_como_jugar, "Tap", "Toca", Screen::rm_menu_principal},
      {Screen::rm_aventura, "Nobody", "Nadie", Screen::rm_selec_pers_av},
  };
  for (const auto& [dialogue, english, spanish, next] : dialogues) {
    for (const Language language : {Language::English, Language::Spanish}) {
      global().idioma = language;
      EXPECT_THAT(read_through(dialogue), testing::HasSubstr(global().by_language(english, spanish)));
      EXPECT_EQ(screen(), next);
    }
  }
  // Answering a question plays this sound, so zero shows that no dialogue here made the player
  // choose.
  EXPECT_EQ(host.times_played(Clip::snd_textbox_select), 0);
}

}  // namespace
}  // namespace brimwald
