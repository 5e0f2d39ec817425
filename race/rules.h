#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "race/codes.h"
#include "race/scenery.h"

/// All that differs from one race to another. A mode fills in a RacePlan from its table and calls `open_race`.
namespace brimwald {

/// Energy gained in a step.
constexpr double kRefillNone = 0;
constexpr double kRefillSlow = 0.25;
constexpr double kRefillNormal = 0.3125;
constexpr double kRefillFast = 0.5;

/// A computer racer.
struct Rival {
  int personaje = 1;
  double refill = kRefillNone;
  double x = kStartX;
  double y = 170;         ///< Its lane.
  double push_bound = 0;  ///< Each step adds a random speed below this.
};

/// A timer that hands slot 1 a power-up, chosen by where it stands to the human.
struct Grant {
  int first = 0;
  int period = 0;
  PowerUp ahead = PowerUp::None;
  std::optional<PowerUp> far_behind;  ///< By more than 800 px.
  PowerUp otherwise = PowerUp::None;
};

struct RaceRules {
  std::string kind;  ///< Of the race controller.
  double human_x = kStartX;
  double human_refill = kRefillNormal;
  /// Slots 1 and up; the rest are parked. With none, the human runs alone and has no place indicator.
  std::vector<Rival> rivals;
  double parked_refill = kRefillNone;  ///< Of slots 2 and 3, where they are parked.
  bool ghost_rivals = false;           ///< They have ghost bodies, which nothing hits.
  bool only_cacti_hit = false;         ///< The human shrugs off missiles and lightning.
  bool impact_haptics = false;         ///< Missiles and cacti are felt too, not only lightning.
  std::vector<Grant> grants;
  bool makes_banner = true;  ///< The controller puts up a finish banner, whether or not the layout does.
};

struct Layout {
  std::string kind;
  std::vector<double> balls = {2000};  ///< The x of each power ball.
  double ball_speed = -5;              ///< Of the last one; the others stand still.
  std::vector<double> cacti;
  bool makes_banner = true;
};

/// Who is past the line in the step that ends a race.
struct Finish {
  bool human_crossed = false;
  bool rival_crossed = false;
  int personaje = 0;  ///< Of the highest slot among them: a rival who crosses with the human takes the race.

  bool human_won() const { return human_crossed && !rival_crossed; }
};

/// A mode's part in a race: its scoring, and what happens at the finish.
class Referee {
 public:
  virtual ~Referee() = default;

  /// At GO, once the slots are filled.
  virtual void on_start(Runtime& /*runtime*/) {}
  /// A missile, cactus or lightning has stopped the human.
  virtual void on_human_hit(Hit /*hit*/) {}
  /// Records the outcome, the winner `w_personaje` included, and asks for the next screen.
  virtual void on_finish(Runtime& runtime, const Finish& finish) = 0;
};

struct Race {
  RaceRules rules;
  Layout layout;
  std::unique_ptr<Referee> referee;
};

struct RacePlan {
  std::string countdown;  ///< The kind of the countdown object.
  std::string builder;    ///< And of the mode's level builder; without one the countdown makes the race itself.
  std::optional<Scenery> scenery;
  std::optional<Clip> music;  ///< In place of the scenery's own.
  bool haptic_countdown = false;
  std::optional<Race> race;  ///< Without one, GO leads to the main menu.
};

/// Builds a race screen: the four buttons, and the countdown that starts the race.
void open_race(Runtime& runtime, RacePlan plan);

/// "obj_av_" and 4 give "obj_av_04".
inline std::string numbered_kind(const std::string& stem, int number) {
  return stem + (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace brimwald
