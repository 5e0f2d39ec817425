/*
 * Runs the race clock, which counts in steps, and converts it to the hundredths that are shown and
 * stored. The clock itself lives in the globals; a RaceTime is a copy that no longer follows it.
 */
#pragma once

#include <string>

#include "platform/runtime/step_clock.h"
#include "state/global.h"

namespace brimwald {

/// A time as it is shown and stored.
struct RaceTime {
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  static RaceTime on_clock(const Global& global) {
    // Adding half the divisor rounds to the nearest hundredth, where integer division alone would
    // round down.
    return {global.w_minutos, global.w_segundos, (global.w_frames * 100 + kStepsPerSecond / 2) / kStepsPerSecond};
  }
  // 7512 becomes 1 minute, 15 seconds and 12 hundredths.
  static RaceTime from_hundredths(int time) { return {time / 6000, time % 6000 / 100, time % 100}; }

  int whole_seconds() const { return minutes * 60 + seconds; }
  int in_hundredths() const { return whole_seconds() * 100 + hundredths; }
  /// "1:5:0"
  std::string text(const std::string& separator = ":") const {
    return std::to_string(minutes) + separator + std::to_string(seconds) + separator + std::to_string(hundredths);
  }
};

inline void reset_race_clock(Global& global) { global.w_minutos = global.w_segundos = global.w_frames = 0; }

inline void advance_race_clock(Global& global) {
  if (++global.w_frames < kStepsPerSecond) return;
  global.w_frames = 0;
  if (++global.w_segundos < 60) return;
  global.w_segundos = 0;
  ++global.w_minutos;
}

}  // namespace brimwald
