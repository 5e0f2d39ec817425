/*
 * Runs a dialogue on screen as one instance: it fades a box in, types the text, waits for presses
 * and leaves for the end screen. An alarm creates the DialogueState, which holds text, question
 * and cut-ins; on_step drives its clock, on_press_anywhere moves it along and on_draw only reads
 * it. The arrow is the sign that a box is done, and without it a press does not turn to the next
 * box. Once closing has begun, only the cut-ins still run, until they have faded.
 */
#include "textbox/text_box.h"

#include <algorithm>
#include <array>

#include "state/global.h"
#include "state/screens.h"
#include "textbox/dialogue_state.h"

namespace brimwald {
namespace {

// One dialogue's fixed data. The rows of the table below have to keep the order of the Dialogue
// enumerators, whose values index it.
struct TextBoxRow {
  std::string_view kind;
  std::string_view english_file;
  std::string_view spanish_file;
  DialogueSettings settings;
  double arrow_offset = 20;  ///< From the top of the box.
  Screen end_screen = Screen::rm_menu_principal;
};

/// By Dialogue.
constexpr std::array<TextBoxRow, 3> kTextBoxes = {{
    {"obj_textbox", "welcome.txt", "text_engine_test_final.txt"},
    {"obj_tx_como_jugar", "como_jugar_eng.txt", "como_jugar.txt", {.textbox_maxcolors = 5, .textbox_maxcutins = 13}},
    {"obj_aventura_text", "aventura_eng.txt", "aventura.txt", {.test_level = 80}, 50, Screen::rm_selec_pers_av},
}};

constexpr int start_pointer = 0;  ///< Lines of the file before the dialogue.
constexpr int kTextBoxZ = 900;
constexpr Point kNamePlateAt{0, kViewHeight - 80};
constexpr double kArrowX = textbox_x + kViewWidth - 16;

// The box's opacity and the arrow's frames are counted in tenths.
constexpr int kTenths = 10;
constexpr int textbox_fade_perstep = 1;
// In tenths, so the box stops at an opacity of 0.7.
constexpr int textbox_overall_alpha_max = 7;
constexpr int kArrowCycle = 4 * kTenths;

/// Fades in, types a dialogue box by box, and goes on at a press anywhere.
class TextBox final : public Instance {
 public:
  // Keeps a reference, so the row has to outlive the instance; those of kTextBoxes do.
  explicit TextBox(const TextBoxRow& row) : row_(row) {}

  std::string_view kind() const override { return row_.kind; }

  void on_create() override {
    z = kTextBoxZ;
    set_alarm(1, 1);
  }

  // The dialogue comes into being here and not in on_create, so the other handlers have to allow
  // for its absence. The font must already be set, as the typesetter is built with it.
  void on_alarm(int /*alarm*/) override {
    dialogue_.emplace(host(), Typesetter(runtime().atlas(), global().fnt_textbox), row_.settings);
    dialogue_->textbox_loadbox(global().by_language(row_.english_file, row_.spanish_file), start_pointer);
  }

  void on_press_anywhere() override {
    // A press while the text is still being typed does nothing; it does not hurry the typing.
    if (!dialogue_ || !dialogue_->box_typed()) return;
    if (!dialogue_->on_last_box()) {
      if (textbox_arrow_anim_index) dialogue_->next_box();
      textbox_arrow_anim_index.reset();
    } else if (dialogue_->question.open()) {
      play(Clip::snd_textbox_select, 1);
      // answer closes the question before the branch is looked up, so if no dialogue is loaded the
      // next press can close the box.
      dialogue_->textbox_question_pointer(dialogue_->question.answer());
    } else if (!textbox_closing) {
      // The flag lets this happen once; further presses would otherwise repeat the sound and the
      // change of screen.
      play(Clip::snd_textbox_close, 1);
      textbox_closing = true;
      go_to(row_.end_screen);
    }
  }

  void on_step() override {
    if (!dialogue_) return;
    // Stepped before anything else and also while closing, since the instance may go only when no
    // cut-in is fading any more.
    const bool fading = dialogue_->cut_ins.step(textbox_closing);
    if (textbox_closing) {
      if (!fading) destroy();
      return;
    }
    // The opacity is raised after this test, so it reaches 7 in the seventh step with a dialogue
    // and typing can begin in the eighth.
    if (!fading && !dialogue_->cut_ins.textbox_text_paused() && textbox_overall_alpha == textbox_overall_alpha_max) {
      type_or_show_arrow();
    }
    textbox_overall_alpha = std::min(textbox_overall_alpha + textbox_fade_perstep, textbox_overall_alpha_max);
    if (textbox_arrow_anim_index) {
      textbox_arrow_anim_index = *textbox_arrow_anim_index < kArrowCycle ? *textbox_arrow_anim_index + 1 : 0;
    }
    dialogue_->question.step(runtime().input(), host());
  }

  void on_draw(Canvas& canvas) override {
    if (!dialogue_) return;
    dialogue_->cut_ins.draw(canvas);
    if (textbox_closing) return;
    // Drawn through a surface, so that the opacity applies to the finished box and not to each
    // overlapping part. The factor 1.0 keeps 7 / 10 from becoming 0 in whole numbers.
    canvas.through_surface(1.0 * textbox_overall_alpha / kTenths, [&] { draw_box(canvas); });
    dialogue_->question.draw_list_cursor(canvas);
  }

 private:
  void type_or_show_arrow() {
    if (!dialogue_->box_typed()) {
      // An open question keeps the arrow away, as a press then gives the answer.
      dialogue_->type_on();
    } else if (!textbox_arrow_anim_index && !dialogue_->question.open()) {
      textbox_arrow_anim_index = 0;
    }
  }

  void draw_box(Canvas& canvas) const {
    const Font font = global().fnt_textbox;
    canvas.picture(Picture::spr_textbox, 0, textbox_x, textbox_y);
    if (dialogue_->name()) {
      canvas.picture(Picture::spr_textbox_name, 0, kNamePlateAt.x, kNamePlateAt.y);
      canvas.text(kNamePlateAt.x + 8, kNamePlateAt.y + 4, *dialogue_->name(), {font, kBlack});
    }
    // The whole text goes down in black first and the coloured runs are drawn over it, later ones
    // over earlier ones.
    draw_run(canvas, {0, dialogue_->output_text().size(), kBlack});
    for (const ColorRun& run : dialogue_->color_runs()) draw_run(canvas, run);
    if (textbox_arrow_anim_index) {
      canvas.picture(Picture::spr_textbox_arrow, *textbox_arrow_anim_index / kTenths, kArrowX,
                     textbox_y + row_.arrow_offset, {.color = kBlack});
    }
    dialogue_->question.draw(canvas, font);
  }

  /// Line by line, so that a colour stays on its letters across a line break. Lines below the box are left out.
  void draw_run(Canvas& canvas, const ColorRun& run) const {
    std::size_t start = run.current_color_chr_start;
    // Cut off at the typed part, so a run's end may lie beyond it. Its start may not, as the count
    // below steps an iterator that far.
    const std::u32string_view text = dialogue_->output_text().substr(0, start + run.current_color_chr_end);
    auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), U'#');
    for (; start < text.size() && line < textbox_maxlines; ++line) {
      // On the last line find gives npos, and substr cuts the oversized length down to what is
      // left.
      const std::u32string_view color_text = text.substr(start, text.find(U'#', start) - start);
      const auto [color_x, color_y] = dialogue_->place_of(start);
      canvas.text(color_x, color_y, to_utf8(color_text), {global().fnt_textbox, run.color_id});
      // The extra 1 steps over the line break. In "ab#cd" a run from 1 with length 3 draws "b",
      // goes on at 3 and draws "c" on the next line.
      start += color_text.size() + 1;
    }
  }

  const TextBoxRow& row_;
  std::optional<DialogueState> dialogue_;       ///< From the first step on.
  std::optional<int> textbox_arrow_anim_index;  ///< While the arrow shows.
  int textbox_overall_alpha = 0;
  bool textbox_closing = false;
};

}  // namespace

void obj_LOADTEST::on_create() { global().fnt_textbox = {Picture::spr_font_textbox, 1}; }

void open_dialogue(Runtime& runtime, Dialogue dialogue) {
  // at throws for a value outside the table instead of reading past it.
  runtime.spawn<TextBox>(0, 0, kTextBoxes.at(static_cast<std::size_t>(dialogue)));
}

}  // namespace brimwald
