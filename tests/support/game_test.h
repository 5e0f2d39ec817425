#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "race/codes.h"
#include "tests/support/player.h"

namespace brimwald {

/// A test is a player with a fresh game.
class GameTest : public testing::Test, public Player {
 protected:
  /// Carries the racers of these slots over the line, which the next step finds.
  void cross_line(std::initializer_list<int> slots) {
    for (const int slot : slots) body(slot).x = kFinishX + 1;
    run_steps(1);
  }

  /// Waits until a won or lost screen takes taps, and taps.
  void leave_outcome() {
    run_steps(35);
    tap_anywhere();
  }

  /// No line of text on the screen leaves the view or runs into another.
  void expect_texts_fit() const {
    const auto& lines = runtime().draw_list().texts;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      const Box& area = line->area;
      EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.right <= kViewWidth && area.bottom <= kViewHeight)
          << line->text;
      for (auto other = lines.begin(); other != line; ++other) {
        EXPECT_FALSE(area.overlaps(other->area)) << line->text << " / " << other->text;
      }
    }
  }
};

inline void PrintTo(Screen screen, std::ostream* out) { *out << name_of(screen); }
inline void PrintTo(Picture picture, std::ostream* out) { *out << name_of(picture); }
inline void PrintTo(Clip clip, std::ostream* out) { *out << name_of(clip); }

}  // namespace brimwald
