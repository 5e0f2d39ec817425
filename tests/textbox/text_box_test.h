#pragma once

#include "tests/support/game_test.h"

namespace brimwald {

/// Plays scripts that stand in for the shipped ones.
class TextBoxTest : public GameTest {
 protected:
  static constexpr int kFadeInSteps = 7;
  static constexpr int kPatience = 1000;

  void open_script(const std::string& script, Screen on = Screen::rm_primera_vez) {
    for (const std::string name : {"welcome", "como_jugar_eng", "aventura_eng"}) {
      host.included["texts/" + name + ".txt"] = script;
    }
    host.plays.clear();
    open(on);
  }

  bool arrow_shown() const { return !drawn(Picture::spr_textbox_arrow).empty(); }

  /// Gives the steps that it took.
  int wait_for_arrow() {
    int steps = 0;
    for (; !arrow_shown() && steps < kPatience; ++steps) run_steps(1);
    EXPECT_TRUE(arrow_shown());
    return steps;
  }

  /// Types the script's first box.
  void type(const std::string& script, Screen on = Screen::rm_primera_vez) {
    open_script(script, on);
    wait_for_arrow();
  }

  /// The steps from "a" to "b" of a script in which "ab" is typed.
  int steps_between_letters(const std::string& script) {
    open_script(script);
    int steps = 0;
    for (int i = 0; i < kPatience && texts() != std::vector<std::string>{"ab"}; ++i) {
      steps += texts().empty() ? 0 : 1;
      run_steps(1);
    }
    return steps;
  }
};

}  // namespace brimwald
