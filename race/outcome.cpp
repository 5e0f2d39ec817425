/*
 * Runs the screens that follow a race. The base class silences everything and sets an alarm; when
 * that fires, `win_music` turns true and the next press calls `leave()`, which the concrete screen
 * supplies. The won and lost screens add their clips on top and speak a random line when the alarm
 * fires.
 */
#include "race/outcome.h"

#include <array>

#include "race/roster.h"

namespace brimwald {
namespace {

// Three seconds, at 12 steps a second.
constexpr int kLockSteps = 36;
/// Any tap on a won or lost screen cuts this short.
constexpr Clip kTapStopClip = Clip::sn_f_jajaja;

using Lines = std::array<Line, 2>;
constexpr Lines kPraise = {{{Clip::sn_f_welldone, Clip::sn_f_bienhecho}, {Clip::sn_f_youwin, Clip::sn_f_victoria}}};
constexpr Lines kComfort = {
    {{Clip::sn_f_tryagain, Clip::sn_f_intentadenuevo}, {Clip::sn_f_comeonyoucandoit, Clip::sn_f_puedeshacerlomejor}}};

void announce(Runtime& runtime, const Lines& lines) {
  // The bound is inclusive, so this picks index 0 or 1.
  runtime.play(lines[runtime.random().integer(1)].in(runtime.global().idioma));
}

}  // namespace

void OutcomeScreen::on_create() {
  set_alarm(kUnlockAlarm, kLockSteps);
  host().stop_all_clips();
}

void OutcomeScreen::on_alarm(int alarm) {
  // The number is checked because subclasses may set alarms of their own, which must not unlock
  // taps early.
  if (alarm == kUnlockAlarm) win_music = true;
}

void OutcomeScreen::on_step() {
  if (win_music && touch_pressed_anywhere()) leave();
}

void OutcomeScreen::draw_between_bars(Canvas& canvas, std::optional<Picture> shown, int shown_frame) {
  canvas.picture(Picture::spr_barra_negra, 0, 0, 0);
  if (shown) canvas.picture(*shown, shown_frame, 0, 0);
  canvas.picture(Picture::spr_barra_negra, 1, 0, 0);
}

void OutcomeScreen::draw_winner(Canvas& canvas) const {
  // Null when `w_personaje` is outside 1 to 16; then just the black bars are drawn.
  const Racer* winner = find_racer(global().w_personaje);
  draw_between_bars(canvas, winner != nullptr ? std::optional(winner->picture(Animation::Winning)) : std::nullopt);
}

void OutcomeScreen::play_victory_clip() const {
  if (const Racer* winner = find_racer(global().w_personaje)) play(winner->victory().in(global().idioma));
}

void WonScreen::on_create() {
  OutcomeScreen::on_create();
  play(Clip::sn_victory);
}

void WonScreen::on_alarm(int alarm) {
  OutcomeScreen::on_alarm(alarm);
  announce(runtime(), kPraise);
}

void WonScreen::on_press_anywhere() { host().stop(kTapStopClip); }

void LostScreen::on_create() {
  // Must come first: it stops all clips, and would cut off the two started below.
  OutcomeScreen::on_create();
  play(Clip::sn_f_jajaja);
  play(Clip::sn_derrota);
}

void LostScreen::on_alarm(int alarm) {
  OutcomeScreen::on_alarm(alarm);
  announce(runtime(), kComfort);
}

void LostScreen::on_press_anywhere() { host().stop(kTapStopClip); }

void LostScreen::on_draw(Canvas& canvas) {
  draw_between_bars(canvas, Picture::spr_tavi_triste, tavi_anim);
  // Goes 0, 1, 0, 1, so the two frames alternate from one draw to the next.
  tavi_anim = 1 - tavi_anim;
}

}  // namespace brimwald
