/*
 * Tests the dialogue parser by itself, with no game running. Commands are taken out of a line and
 * keep their place in the text that is left, files are cut into boxes, and command arguments are
 * read as numbers or indices.
 */
#include "textbox/script.h"

#include "tests/support/game_test.h"

namespace brimwald {
namespace {

// Places refer to the text without commands: P:4 stands at 8, after the eight characters of
// "Hi#there". "¡Sí…" is 8 bytes long but 4 characters, so S:S stands at 4.
TEST(Script, CommandsLeaveTheTextAndCountCharactersNotBytes) {
  struct Case {
    const char* line;
    const char* text;
    std::vector<PlacedCommand> commands;
  };
  const std::vector<Case> cases = {
      {"[N:0][V:L]Hi#there[P:4]", "Hi#there", {{"N:0", 0}, {"V:L", 0}, {"P:4", 8}}},
      {"¡Sí…[S:S] ñu", "¡Sí… ñu", {{"S:S", 4}}},
      {"a]b[c", "a]b[c", {}},
      {"a[b[S:S]c]", "a[bc]", {{"S:S", 3}}},
  };
  for (const auto& [line, text, commands] : cases) {
    EXPECT_EQ(to_utf8(textbox_cmd_delete(line).edited_text), text);
    EXPECT_EQ(textbox_cmd_delete(line).commands, commands) << line;
  }
}

// Just the exact [E:0] ends a dialogue, and the rest of its own line still belongs to the last
// box. An end mark in a skipped line doesn't count, and skipping past the end leaves one empty
// box.
TEST(Script, ADialogueRunsFromTheSkippedLinesToItsEndMark) {
  struct Case {
    const char* file;
    int skip;
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"a[E:1]\nb[E: 0]\nc[E:0]d\ne", 0, {"a", "b", "cd"}},
      {"a[E:0]\nb\nc[E:0]\nd", 1, {"b", "c"}},
      {"\uFEFFa\r\nb\r\n", 0, {"a", "b"}},
      {"a\n\n", 0, {"a", ""}},
      {"a\nb", 5, {""}},
  };
  for (const auto& [file, skip, expected] : cases) {
    std::vector<std::string> boxes;
    for (const ScriptBox& box : parse_dialogue(file, skip)) boxes.push_back(to_utf8(box.edited_text));
    EXPECT_EQ(boxes, expected) << file;
  }
}

TEST(Script, OnlyPlainDecimalsAreNumbers) {
  EXPECT_EQ(Command("IM:0,-12.5").number(1), -12.5);
  // An empty argument keeps its place, and a whole number may be written with decimals. The limit
  // is exclusive: 3 passes and 4 fails.
  EXPECT_EQ(Command("IM:,3.0").index(1, 4), 3U);
  for (const std::string word : {"", "-", ".", "x", "1x", " 1", "1.2.3", "nan", "inf", "1e99", "99999999999"}) {
    EXPECT_EQ(Command("P:" + word).number(0), std::nullopt) << word;
  }
  for (const std::string word : {"-1", "4", "0.5"}) EXPECT_EQ(Command("IC:" + word).index(0, 4), std::nullopt) << word;
}

}  // namespace
}  // namespace brimwald
