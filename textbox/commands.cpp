/*
 * Carries out the bracketed commands of a dialogue script. The typing hands over one command's
 * text at a time; its type picks a branch, and its words change the typing's pace and voice, the
 * current box, the speaker's name, the question or the settings. What is not matched here goes on
 * to the cut-ins. Words that make no sense mostly leave things as they are, so that a mistake in a
 * script cannot stop the dialogue.
 */
#include <array>
#include <cmath>
#include <utility>

#include "platform/runtime/step_clock.h"
#include "textbox/dialogue_state.h"

namespace brimwald {
namespace {

constexpr std::string_view CMD_TEXTSPEED = "S";
constexpr std::string_view CMD_TEXTVOICE = "V";
constexpr std::string_view CMD_TEXTPAUSE = "P";
constexpr std::string_view CMD_TEXTVARIABLE = "X";
constexpr std::string_view CMD_TEXTVARIABLESET = "XS";
constexpr std::string_view CMD_TEXTEFFECT = "F";
constexpr std::string_view CMD_TEXTCOLOR = "C";
constexpr std::string_view CMD_TEXTNAME = "N";
constexpr std::string_view CMD_TEXTQUESTION = "Q";
constexpr std::string_view CMD_TEXTQUESTIONTEXT = "QT";
constexpr std::string_view CMD_TEXTQUESTIONPOINTER = "QP";

constexpr std::string_view CMD_TEXTSPEED_NORMAL = "N";
constexpr std::string_view CMD_TEXTSPEED_SLOW = "S";
constexpr std::string_view CMD_TEXTSPEED_SLOWER = "R";
constexpr std::string_view CMD_TEXTVOICE_NULL = "0";
constexpr std::string_view CMD_TEXTVOICE_LOW = "L";
constexpr std::string_view CMD_TEXTVOICE_MED = "M";
constexpr std::string_view CMD_TEXTVOICE_HIGH = "H";
constexpr std::string_view CMD_TEXTVOICE_THOUGHT = "T";
// The first word tells the kind of effect and the second which sound, so [F:0,0] plays the shock.
constexpr std::string_view CMD_TEXTEFFECT_SFX = "0";
constexpr std::string_view CMD_TEXTEFFECT_SFX_SHOCK = "0";
constexpr std::string_view CMD_TEXTCOLOR_CLEAR = "C";
constexpr std::string_view CMD_TEXTNAME_NULL = "0";
constexpr std::string_view kVariable = "test_level";

constexpr int CMD_TEXTCOLOR_BLACK = 0;
constexpr int CMD_TEXTCOLOR_RED = 1;
constexpr int CMD_TEXTCOLOR_GREEN = 2;
constexpr int CMD_TEXTCOLOR_BLUE = 3;
constexpr int CMD_TEXTCOLOR_GRAY = 4;
constexpr int CMD_TEXTCOLOR_YELLOW = 5;

template <class Value, std::size_t kCount>
using Words = std::array<std::pair<std::string_view, Value>, kCount>;

/// In steps for each character.
constexpr Words<int, 3> kSpeeds = {{{CMD_TEXTSPEED_NORMAL, 1}, {CMD_TEXTSPEED_SLOW, 4}, {CMD_TEXTSPEED_SLOWER, 12}}};
// No clip means silent typing. The thought voice shares the low voice's clip.
constexpr Words<std::optional<Clip>, 5> kVoices = {{
    {CMD_TEXTVOICE_NULL, std::nullopt},
    {CMD_TEXTVOICE_LOW, Clip::snd_voicelow},
    {CMD_TEXTVOICE_MED, Clip::snd_voicemed},
    {CMD_TEXTVOICE_HIGH, Clip::snd_voicehigh},
    {CMD_TEXTVOICE_THOUGHT, Clip::snd_voicelow},
}};

constexpr Color kDarkGreen{0, 102, 0};
constexpr Color kGrey{102, 102, 102};
constexpr Color kOrange{255, 153, 0};
constexpr std::array<std::pair<int, Color>, 6> kColors = {{
    {CMD_TEXTCOLOR_BLACK, kBlack},
    {CMD_TEXTCOLOR_RED, kRed},
    {CMD_TEXTCOLOR_GREEN, kDarkGreen},
    {CMD_TEXTCOLOR_BLUE, kBlue},
    {CMD_TEXTCOLOR_GRAY, kGrey},
    {CMD_TEXTCOLOR_YELLOW, kOrange},
}};

// A number outside the table gives white, so [C:9] still opens a run of its own.
Color textbox_color_get(const Command& command) {
  for (const auto& [number, color] : kColors) {
    if (command.number(0) == number) return color;
  }
  return kWhite;
}

/// Leaves the setting alone if the word is none of these.
template <class Value, std::size_t kCount>
void choose(Value& setting, const Words<Value, kCount>& words, std::string_view chosen) {
  for (const auto& [word, value] : words) {
    if (word == chosen) setting = value;
  }
}

}  // namespace

// The type must match exactly, including its case: [s:R] is no speed command.
void DialogueState::textbox_cmd_execute(std::string_view text) {
  const Command command(text);
  const std::string_view type = command.type();
  const std::string_view first = command.word(0);

  if (type == CMD_TEXTSPEED) {
    choose(typing_.text_draw_speed, kSpeeds, first);
  } else if (type == CMD_TEXTVOICE) {
    choose(typing_.text_voice, kVoices, first);
  } else if (type == CMD_TEXTPAUSE) {
    // An unreadable count keeps the pause already set. Commands at the end of a box run in one
    // step, so there the last readable count replaces the earlier ones.
    typing_.pause_time_to = command.count(0).value_or(typing_.pause_time_to);
  } else if (type == CMD_TEXTVARIABLE) {
    // The value goes in where the typing stands, so it is typed next. In "é[X:test_level]!" with a
    // level of 32 it is inserted at 1 and gives "é32!". At the end of a box it makes the text
    // longer, and the typing goes on.
    boxes_[current_text].edited_text.insert(box_.current_chr, from_utf8(textbox_var_get(first)));
  } else if (type == CMD_TEXTVARIABLESET) {
    // Without a readable number the variable keeps its value.
    if (const auto value = command.number(1)) textbox_var_set(first, *value);
  } else if (type == CMD_TEXTEFFECT) {
    if (first == CMD_TEXTEFFECT_SFX) textbox_sfx_play(command.word(1));
  } else if (type == CMD_TEXTCOLOR) {
    set_color(command);
  } else if (type == CMD_TEXTNAME) {
    // The name is not part of the box's own state, so it stays over later boxes until another [N]
    // changes it or [N:0] takes it away.
    textbox_name_text = first == CMD_TEXTNAME_NULL ? std::nullopt : std::optional<std::string>(first);
  } else if (type == CMD_TEXTQUESTION) {
    // Only the last box takes an answer: on any other the player would be stuck.
    if (on_last_box()) question.ask(command, type_, place_of(box_.current_chr).y);
  } else if (type == CMD_TEXTQUESTIONTEXT) {
    question.set_text(command);
  } else if (type == CMD_TEXTQUESTIONPOINTER) {
    question.set_branch(command);
  } else {
    cut_ins.execute(command);
  }
}

// Opening a colour while another is open ends the earlier one, because type_character lengthens
// only the last run. When the limit is reached the command is ignored and the open run goes on.
void DialogueState::set_color(const Command& command) {
  const std::size_t current_colors = box_.color_runs.size();
  if (command.word(0) == CMD_TEXTCOLOR_CLEAR) {
    // The run stays in the list, so it keeps its colour on the letters and still counts towards
    // the limit.
    box_.drawing_color = false;
  } else if (command.number(0) && current_colors < settings_.textbox_maxcolors) {
    // drawing_color is set only together with a new run, and type_character relies on this when it
    // takes the last one.
    box_.color_runs.push_back({.current_color_chr_start = box_.current_chr, .color_id = textbox_color_get(command)});
    box_.drawing_color = true;
  }
}

// The level is rounded to a whole number, 7.6 to "8". For an unknown name the error text itself is
// typed into the box, where the script's writer will see it.
std::string DialogueState::textbox_var_get(std::string_view variable) const {
  return variable == kVariable ? std::to_string(std::lround(settings_.test_level)) : "!ERROR!";
}

// An unknown name is ignored.
void DialogueState::textbox_var_set(std::string_view variable, double value) {
  if (variable == kVariable) settings_.test_level = value;
}

void DialogueState::textbox_sfx_play(std::string_view effect) const {
  if (effect == CMD_TEXTEFFECT_SFX_SHOCK) host_.play(Clip::snd_textbox_sfx_shock, 1, Repeat::Once);
}

}  // namespace brimwald
