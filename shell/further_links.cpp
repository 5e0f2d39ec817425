/*
 * Builds the page that leads on to the biographies, the credits, the web site and the store page.
 * Three of these buttons are plain ones handed a function to run, while the credits button is a
 * class of its own because it also keeps and draws the letter. The language is read from Global as
 * the page is built.
 */
#include "platform/runtime/widgets.h"
#include "shell/advertisements.h"
#include "shell/buttons.h"
#include "shell/page_text.h"
#include "shell/screens.h"
#include "state/global.h"

namespace brimwald {
namespace {

constexpr double kButtonsX = 544;

/// Leads to the credits, and also writes the page's thank-you letter.
class obj_btn_creditos final : public Instance {
 public:
  void on_create() override {
    show(Picture::spr_mas_botones, global().by_language(7, 2));
    // Read once here and kept, so that on_draw works from stored lines.
    letter_ = PageText(host(), global().by_language("thanks_en.txt", "thanks_es.txt"));
  }

  void on_step() override {
    if (touch_pressed_on_instance()) go_to(Screen::rm_creditos);
  }

  void on_draw(Canvas& canvas) override {
    draw_self(canvas);
    // These are positions on the page, not offsets from the button. A paragraph that the file
    // lacks gives an empty text.
    canvas.text(56, 66, letter_.block(kHeading), {font_02, kBlue});
    canvas.text(56, 124, letter_.block(kAskForComments));
    canvas.text(96, 164, letter_.block(kContacts), {.spacing = 36});
    canvas.text(56, 280, letter_.block(kAskForRating));
    canvas.text(56, 352, letter_.block(kSignature));
  }

 private:
  // The values are paragraph indices, so the files of both languages must keep this order:
  // kContacts is 2, the third paragraph.
  enum Paragraph : std::uint8_t { kHeading, kAskForComments, kContacts, kAskForRating, kSignature };

  PageText letter_;
};

void open_biographies(Runtime& runtime) { runtime.go_to(Screen::rm_bios); }
void open_web_site(Runtime& runtime) { runtime.host().open_link({settings::kWebSite, "_blank", "resizable=1"}); }
void open_store_page(Runtime& runtime) { runtime.host().open_link({settings::kStorePage, "", ""}); }

}  // namespace

void rm_mas(Runtime& runtime) {
  const Global& g = runtime.global();
  // On this sheet each English frame used is the Spanish one plus 5, such as 6 and 1.
  constexpr Picture kButtons = Picture::spr_mas_botones;
  runtime.layers[0].picture = Picture::spr_mas_fondo;
  runtime.spawn<Prop>(536, 30, "obj_mas_titulo", Picture::spr_mas_titulo, g.by_language(0, 1));
  runtime.spawn<Button>(kButtonsX, 114, "obj_btn_bios", kButtons, g.by_language(6, 1), open_biographies);
  runtime.spawn<obj_btn_creditos>(kButtonsX, 190);
  runtime.spawn<Button>(kButtonsX, 266, "obj_btn_sitioweb", kButtons, g.by_language(5, 0), open_web_site);
  runtime.spawn<Button>(kButtonsX, 342, "obj_btn_valora", kButtons, g.by_language(9, 4), open_store_page);
  runtime.spawn<obj_btn_atras>(8, 408);
  add_banner(runtime, Advertising::BannerType::Full);
}

}  // namespace brimwald
