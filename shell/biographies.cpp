/*
 * Leafs through the racers' album. The text is loaded once, in the player's language; a press
 * anywhere turns the page, and a press on the fifth page leads to the main menu. Opening the
 * screen also requests a full-screen advertisement.
 */
#include "shell/advertisements.h"
#include "shell/page_text.h"
#include "shell/screens.h"
#include "state/global.h"
#include "state/screens.h"

namespace brimwald {
namespace {

/// The racers' album. Each page has two paragraphs of the text, with a snapshot beside each.
class obj_bios final : public Instance {
 public:
  void on_create() override {
    text_ = PageText(host(), global().by_language("biographies_en.txt", "biographies_es.txt"));
  }

  void on_step() override {
    if (touch_pressed_anywhere()) ++page_;
  }

  void on_draw(Canvas& canvas) override {
    // Page 6 has no text or snapshot, so this returns before drawing.
    if (page_ > kPages) {
      go_to(Screen::rm_menu_principal);
      return;
    }
    // Page 1 shows blocks 0 and 1, page 5 blocks 8 and 9, so the text file needs ten.
    const std::size_t first_part = 2 * static_cast<std::size_t>(page_ - 1);
    canvas.picture(Picture::spr_bios_fotos, page_ - 1, 22, 22);
    canvas.text(kMargin, 31, header());
    canvas.text(kMargin, 68, text_.block(first_part), {.spacing = kLineSpacing});
    canvas.text(kMargin, 268, text_.block(first_part + 1), {.spacing = kLineSpacing});
  }

 private:
  static constexpr int kPages = 5;
  static constexpr double kMargin = 330;
  static constexpr int kLineSpacing = 25;

  std::string header() const {
    // The run of spaces pushes the page count, such as 3/5, away from the title.
    return global().by_language("Biography" + std::string(45, ' '), "Biografías" + std::string(43, ' ')) +
           std::to_string(page_) + '/' + std::to_string(kPages);
  }

  PageText text_;
  int page_ = 1;
};

}  // namespace

void rm_bios(Runtime& runtime) {
  runtime.layers[0].picture = Picture::spr_bios_album;
  runtime.spawn<obj_bios>(0, 0);
  add_full_screen_advertisement(runtime);
}

}  // namespace brimwald
