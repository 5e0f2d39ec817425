/*
 * Builds the card that states the goal of the chosen challenge, between the choice of background
 * and the race. The room reads the challenge once, for the scenery and the opponent, while the
 * start button reads it again at each draw for its text. If no valid challenge is chosen, the card
 * and both buttons still appear, but without scenery, opponent or goal.
 */
#include <array>
#include <string>
#include <vector>

#include "modes/challenge/challenge.h"
#include "modes/challenge/screens.h"
#include "platform/runtime/widgets.h"
#include "race/character.h"
#include "race/controls.h"
#include "race/roster.h"
#include "shell/buttons.h"

namespace brimwald {
namespace {

struct Title {
  std::string_view text;
  double x;
};

using Titles = std::array<Title, 3>;
// By `kind_index`. The longest title has the smallest x, which leaves it more room.
constexpr Titles kEnglishTitles = {{{"Time Trial", 480}, {"The Invisible Rival", 420}, {"The Big Boss", 480}}};
constexpr Titles kSpanishTitles = {{{"Contra Reloj", 480}, {"Rival Invisible", 430}, {"El Gran Jefe", 480}}};

/// Brings the scenery's landmarks out from behind the card.
constexpr double kSceneryX = -580;

// Backgrounds 1 to 8 ask for numbers 9 to 16. The roster must hold all of them, as the result is
// dereferenced at once.
const Racer& rival_of(const Challenge& challenge) { return *find_racer(challenge.rival()); }

// Gives three lines for a time trial and two for the other kinds. On background 3 the limit is 36
// - 3, so the middle line reads "less than 33".
std::vector<std::string> goal_lines(const Global& global, const Challenge& challenge) {
  if (challenge.kind == ChallengeKind::TimeTrial) {
    return {global.by_language("Get the goal in", "Llega a la meta"),
            global.by_language("less than ", "en menos de ") + std::to_string(challenge.time_limit()),
            global.by_language("seconds ", "segundos ")};
  }
  return {challenge.kind == ChallengeKind::InvisibleRival ? global.by_language("Beat the ghost", "Derrota al fantasma")
                                                          : global.by_language("Beat the Boss", "Derrota al jefe"),
          std::string(rival_of(challenge).name(global.idioma))};
}

/// The start button, which also writes the goal and the title.
class obj_d_comenzar final : public StartButton {
 public:
  obj_d_comenzar() : StartButton("obj_d_comenzar", Screen::rm_pista_desafio) {}

  void on_draw(Canvas& canvas) override {
    if (const auto challenge = Challenge::chosen(global())) {
      double line_y = 135;
      for (const std::string& line : goal_lines(global(), *challenge)) {
        canvas.text(440, line_y, line, {font_04, kBlack});
        line_y += 40;
      }
    }
    // Drawn between the goal and the title, so where they overlap the button covers the goal and
    // the title covers the button.
    draw_self(canvas);
    // Asks for the kind alone, so the title does not depend on a background.
    if (const auto index = kind_index(global().desafio)) {
      const Title title = global().by_language(kEnglishTitles, kSpanishTitles).at(*index);
      canvas.text(title.x, 35, title.text, {font_02, kWhite});
    }
  }
};

/// What is to be beaten, standing on its position: the clock with the limit on its dial, the ghost or the boss.
class obj_d_rival final : public Instance {
 public:
  explicit obj_d_rival(Challenge challenge) : challenge_(challenge) {}

  void on_draw(Canvas& canvas) override {
    if (challenge_.kind == ChallengeKind::TimeTrial) {
      canvas.picture(Picture::spr_d_reloj, 0, x, y);
      // The limit itself is the frame, so the picture needs frames 28 to 35, for backgrounds 8
      // down to 1.
      canvas.picture(Picture::spr_numeros, challenge_.time_limit(), x - 34, y - 178, {.xscale = 1.5, .yscale = 1.5});
    } else if (challenge_.kind == ChallengeKind::InvisibleRival) {
      canvas.picture(Picture::spr_d_aura, 0, x, y);
      draw_racer(canvas, Animation::Running, {.alpha = 0.6, .color = {205, 235, 255}});
    } else {
      canvas.picture(Picture::spr_d_aura, 1, x, y);
      draw_racer(canvas, Animation::Standing, {});
    }
  }

  // Keeps the racer running or breathing on the spot; the clock is drawn with frames that do not
  // depend on it.
  void on_step() override { ++frame; }

 private:
  // The offset of the feet grows with the picture, so they stay on the instance's position at this
  // scale. `look` is a copy that keeps the caller's tint and gains the scale.
  void draw_racer(Canvas& canvas, Animation state, Look look) const {
    constexpr double kScale = 1.25;
    const Picture shown = rival_of(challenge_).picture(state);
    look.xscale = look.yscale = kScale;
    canvas.picture(shown, frame, x - kFeet.x * kScale, y - kFeet.y * kScale, look);
  }

  // A copy, as the optional it comes from is gone once the room is built.
  Challenge challenge_;
};

}  // namespace

void rm_d_explicacion(Runtime& runtime) {
  if (const auto challenge = Challenge::chosen(runtime.global())) {
    show_scenery(runtime, *scenery_of_background(challenge->background));
    for (Layer& layer : runtime.layers) layer.x = kSceneryX;
    runtime.spawn<obj_d_rival>(215, 446, *challenge);
  }
  // Falls back on the first frame, the time trial's, when no kind is chosen.
  runtime.spawn<Prop>(390, 10, "obj_d_tarjeta", Picture::spr_d_tarjeta,
                      kind_index(runtime.global().desafio).value_or(0));
  runtime.spawn<obj_d_comenzar>(435, 364);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
