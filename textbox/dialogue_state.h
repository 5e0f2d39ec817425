#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "textbox/cut_ins.h"
#include "textbox/question.h"
#include "textbox/script.h"

namespace brimwald {

constexpr double textbox_x = 0;
constexpr double textbox_y = kViewHeight - 64;
constexpr double textbox_text_x = textbox_x + 8;
constexpr double textbox_text_y = textbox_y + 7;
constexpr int textbox_maxlines = 4;

/// Where the three text boxes differ in what their scripts can do.
struct DialogueSettings {
  double test_level = 32;  ///< The scripts' one variable, at the start.
  std::size_t textbox_maxcolors = 4;
  std::size_t textbox_maxcutins = 6;
};

/// A stretch of the typed text that is drawn again in a colour.
struct ColorRun {
  std::size_t current_color_chr_start = 0;  ///< Characters before it.
  std::size_t current_color_chr_end = 0;    ///< Its length, so counted from its start.
  Color color_id;
};

/// A dialogue as far as it has been typed, with all that its commands have set. dialogue_state.cpp types it and
/// commands.cpp runs the commands; it needs no screen.
class DialogueState {
 public:
  DialogueState(Host& host, Typesetter type, const DialogueSettings& settings)
      : cut_ins(settings.textbox_maxcutins), host_(host), type_(type), settings_(settings) {}

  /// Starts on a dialogue from texts/. The name, the cut-ins, the question and the variable stay as they are.
  void textbox_loadbox(std::string_view file_name, int lines_to_skip);
  /// Loads the dialogue that an answer leads to, if its branch has one.
  void textbox_question_pointer(double branch);
  /// Runs what stood between a pair of brackets. A command that makes no sense does nothing.
  void textbox_cmd_execute(std::string_view text);
  /// One step of the typing clock, for a box that is not yet typed.
  void type_on();
  /// Not for the last box.
  void next_box() { start_box(current_text + 1); }

  bool box_typed() const { return box_.current_chr >= text().size(); }
  bool on_last_box() const { return current_text + 1 >= boxes_.size(); }
  std::u32string_view output_text() const { return std::u32string_view(text()).substr(0, box_.current_chr); }
  const std::vector<ColorRun>& color_runs() const { return box_.color_runs; }
  const std::optional<std::string>& name() const { return textbox_name_text; }
  /// Where a character of the typed text is drawn, or the next one will be.
  Point place_of(std::size_t character) const;

  CutIns cut_ins;
  Question question;

 private:
  /// What starts afresh with each box.
  struct BoxProgress {
    std::size_t current_chr = 0;  ///< Characters typed.
    std::vector<ColorRun> color_runs;
    bool drawing_color = false;  ///< The last run is still growing.
  };

  /// What carries over from box to box, and starts afresh with each dialogue.
  struct Typing {
    std::deque<PlacedCommand> cmd_data_queue;  ///< The commands not yet run.
    int waiting_time = 1;
    int text_draw_speed = 1;  ///< Steps for each character.
    std::optional<Clip> text_voice = Clip::snd_voicemed;
    std::size_t pause_time_to = 0;
    std::size_t pause_time_waited = 0;
  };

  const std::u32string& text() const { return boxes_[current_text].edited_text; }
  void start_box(std::size_t index);
  void textbox_cmd_load(const ScriptBox& box);
  void run_next_command();
  void type_character();
  void textbox_voice_play() const;
  void set_color(const Command& command);
  std::string textbox_var_get(std::string_view variable) const;
  void textbox_var_set(std::string_view variable, double value);
  void textbox_sfx_play(std::string_view effect) const;

  Host& host_;
  Typesetter type_;
  DialogueSettings settings_;
  std::vector<ScriptBox> boxes_ = {ScriptBox{}};
  std::size_t current_text = 0;
  BoxProgress box_;
  Typing typing_;
  std::optional<std::string> textbox_name_text;  ///< While the name plate shows.
};

}  // namespace brimwald
