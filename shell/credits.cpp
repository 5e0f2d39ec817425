/*
 * Rolls the credits up the screen and then brightens the picture behind them. The object's own `y`
 * is the position of the roll, and the texts are drawn at fixed distances from it. Once the roll
 * has passed its end, the backdrop goes up a tenth a step and an alarm closes the screen; a press
 * closes it sooner.
 */
#include "shell/page_text.h"
#include "shell/screens.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr double kMiddle = kViewWidth / 2.0;
constexpr TextStyle kLarge{font_02, kYellow, Align::Centre};
constexpr TextStyle kSmall{font_01, kYellow, Align::Centre};

/// Rolls the credits over the dimmed group picture, then brings the picture up for a last look.
class obj_creditos final : public Instance {
 public:
  void on_create() override {
    host().stop_all_clips();
    play(Clip::sn_rock);
    roll_ = PageText(host(), "credits.txt");
    light_backdrop(1);
  }

  void on_begin_step() override {
    if (touch_pressed_anywhere()) leave();
  }

  void on_alarm(int /*alarm*/) override { leave(); }

  void on_step() override {
    if (y >= kRollEnd) {
      // From 500 the roll climbs one pixel a step and stops at -651, one past the end.
      --y;
    } else if (!fading_in_) {
      fading_in_ = true;
    } else if (tenths_ < 10) {
      light_backdrop(tenths_ + 1);
      // Set once, as the backdrop reaches 0.9; the next step brings it to full, where the steps
      // stop changing it.
      if (tenths_ == 9) set_alarm(0, 48);
    }
  }

  void on_draw(Canvas& canvas) override {
    // In the last draw, at -649, the thanks stand at 301; after that the picture is left without
    // text.
    if (y <= kRollEnd) return;
    canvas.text(kMiddle, y - 20, roll_.block(kTitle), kLarge);
    // Credits are 25 px apart, so 31 lines fit before the block at `y + 810`.
    double top = y + 30;
    for (const std::string& credit : roll_.paragraph(kCredits)) {
      draw_credit(canvas, top, credit);
      top += 25;
    }
    canvas.text(kMiddle, y + 810, roll_.block(kTool), kSmall);
    canvas.text(kMiddle, y + 860, roll_.block(kMaker), kSmall);
    canvas.text(kMiddle, y + 885, roll_.block(kRights), kSmall);
    canvas.text(kMiddle, y + 950, roll_.block(kThanks), kLarge);
  }

 private:
  // Follows the order of the paragraphs in `credits.txt`.
  enum Paragraph : std::uint8_t { kTitle, kCredits, kTool, kMaker, kRights, kThanks };
  static constexpr double kRollEnd = -650;

  /// "role|name", in two columns.
  static void draw_credit(Canvas& canvas, double top, std::string_view credit) {
    // Without a bar the whole line goes in the left column and the right one stays empty.
    const std::size_t bar = credit.find('|');
    canvas.text(310, top, credit.substr(0, bar), {font_01, kYellow, Align::Right});
    if (bar != std::string_view::npos) canvas.text(340, top, credit.substr(bar + 1), {font_01, kYellow});
  }

  void light_backdrop(int tenths) {
    tenths_ = tenths;
    // Dividing by 10.0 keeps the fraction; by an integer 10, it would be 0 until the last tenth.
    runtime().layers[0].alpha = tenths / 10.0;
  }

  void leave() const {
    // Stops the credits' music before the menu's starts, so the two do not overlap.
    host().stop_all_clips();
    host().play(Clip::sn_menus, 1, Repeat::Loop);
    go_to(Screen::rm_menu_principal);
  }

  PageText roll_;
  bool fading_in_ = false;
  int tenths_ = 0;  ///< The backdrop's opacity.
};

}  // namespace

void rm_creditos(Runtime& runtime) {
  runtime.layers[0].picture = Picture::spr_creditos_fondo;
  runtime.spawn<obj_creditos>(0, 500);
}

}  // namespace brimwald
