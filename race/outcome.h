#pragma once

#include <optional>

#include "platform/runtime/runtime.h"

/// What the screens that follow a race have in common.
namespace brimwald {

/// Starts in silence, and ignores taps for its first three seconds: the thumb is still running.
class OutcomeScreen : public Instance {
 public:
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;

 protected:
  static constexpr int kUnlockAlarm = 0;

  /// A tap has been taken.
  virtual void leave() = 0;

  /// A picture over the whole screen, between the black bars.
  static void draw_between_bars(Canvas& canvas, std::optional<Picture> shown, int shown_frame = 0);
  /// The victory picture of the winner, `w_personaje`.
  void draw_winner(Canvas& canvas) const;
  void play_victory_clip() const;

 private:
  bool win_music = false;  ///< Taps are taken.
};

/// An adventure level or a challenge is won: the jingle, and the announcer's praise when taps unlock.
class WonScreen : public OutcomeScreen {
 public:
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_press_anywhere() override;
};

/// One is lost: a laugh and the jingle, Tavi in tears, and the announcer's comfort when taps unlock.
class LostScreen : public OutcomeScreen {
 public:
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_press_anywhere() override;
  void on_draw(Canvas& canvas) override;

 private:
  int tavi_anim = 0;
};

}  // namespace brimwald
