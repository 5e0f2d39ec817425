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

constexpr std::string_view CMD_TEXTEFFECT_SFX = "0";
constexpr std::string_view CMD_TEXTEFFECT_SFX_SHOCK = "0";
constexpr std::string_view CMD_TEXTCOLOR_CLEAR = "C";
constexpr std::string_view CMD_TEXTNAME_NULL = "0";
constexpr std::string_view kVariable = "test_level";

/// Typing cannot be hurried, so a longer pause would be a hang.
constexpr int kLongestPause = 60 * kStepsPerSecond;

template <class Value, std::size_t kCount>
using Words = std::array<std::pair<std::string_view, Value>, kCount>;

constexpr Words<int, 3> kSpeeds = {{{"N", 1}, {"S", 4}, {"R", 12}}};
constexpr Words<std::optional<Clip>, 5> kVoices = {{
    {"0", std::nullopt},
    {"L", Clip::snd_voicelow},
    {"M", Clip::snd_voicemed},
    {"H", Clip::snd_voicehigh},
    {"T", Clip::snd_voicelow},  // A thought.
}};
constexpr std::array<Color, 6> kColors = {{kBlack, kRed, {0, 102, 0}, kBlue, {102, 102, 102}, {255, 153, 0}}};

/// Leaves the setting alone if the word is none of these.
template <class Value, std::size_t kCount>
void choose(Value& setting, const Words<Value, kCount>& words, std::string_view chosen) {
  for (const auto& [word, value] : words) {
    if (word == chosen) setting = value;
  }
}

}  // namespace

void DialogueState::textbox_cmd_execute(std::string_view text) {
  const Command command(text);
  const std::string_view type = command.type();
  const std::string_view first = command.word(0);

  if (type == CMD_TEXTSPEED) {
    choose(typing_.text_draw_speed, kSpeeds, first);
  } else if (type == CMD_TEXTVOICE) {
    choose(typing_.text_voice, kVoices, first);
  } else if (type == CMD_TEXTPAUSE) {
    typing_.pause_time_to = command.index(0, kLongestPause + 1).value_or(typing_.pause_time_to);
  } else if (type == CMD_TEXTVARIABLE) {
    boxes_[current_text_].edited_text.insert(box_.current_chr, from_utf8(textbox_var_get(first)));
  } else if (type == CMD_TEXTVARIABLESET) {
    if (first == kVariable) settings_.test_level = command.number(1).value_or(settings_.test_level);
  } else if (type == CMD_TEXTEFFECT) {
    const bool shock = first == CMD_TEXTEFFECT_SFX && command.word(1) == CMD_TEXTEFFECT_SFX_SHOCK;
    if (shock) host_.play(Clip::snd_textbox_sfx_shock, 1, Repeat::Once);
  } else if (type == CMD_TEXTCOLOR) {
    set_color(command);
  } else if (type == CMD_TEXTNAME) {
    name_ = first == CMD_TEXTNAME_NULL ? std::nullopt : std::optional<std::string>(first);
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

void DialogueState::set_color(const Command& command) {
  if (command.word(0) == CMD_TEXTCOLOR_CLEAR) {
    box_.drawing_color = false;
  } else if (command.number(0) && box_.color_runs.size() < settings_.textbox_maxcolors) {
    const auto index = command.index(0, kColors.size());
    box_.color_runs.push_back({.start = box_.current_chr, .color = index ? kColors[*index] : kWhite});
    box_.drawing_color = true;
  }
}

std::string DialogueState::textbox_var_get(std::string_view variable) const {
  return variable == kVariable ? std::to_string(std::lround(settings_.test_level)) : "!ERROR!";
}

}  // namespace brimwald
