/*
 * Drives a race through numbered slots of the shared global state: slot 0 is the human, the next
 * ones are the rivals of the rules. Creation spawns the bodies and their characters. After that,
 * begin steps look for a finish, alarms hand out energy and power-ups, and end steps push the
 * rivals, turn the hits that the characters collected into states of the bodies, and copy the
 * bodies back onto the characters. The referee hears of the start, a finish and the human's hits.
 */
#include "race/controller.h"

#include "race/layout.h"
#include "state/race_time.h"

namespace brimwald {
namespace {

constexpr int kRefillAlarm = 0;
constexpr int kFirstGrantAlarm = 1;
constexpr double kHumanLane = 190;
constexpr double kParkedLane = -270;
constexpr double kFarBehind = 800;

constexpr int kMissileHaptic = 81;
constexpr int kCactusHaptic = 77;
constexpr int kLightningHaptic = 28;

}  // namespace

RacerBody& RaceController::body(int slot) const { return *global().ins_rival[slot]; }
RacerCharacter& RaceController::character(int slot) const { return *global().ins_sprite_rival[slot]; }

void RaceController::on_create() {
  z = kHudZ;
  end_step_turn = kControllerTurn;
  global().w_personaje = 0;
  reset_race_clock(global());
  hud_.create(runtime(), !rules_.rivals.empty());
  fill_slots();
  if (rules_.makes_banner) put_up_finish_banner(runtime());

  set_alarm(kRefillAlarm, 1);
  // Grant i gets alarm 1 + i, which on_alarm turns back into its index; alarm 0 stays with the
  // refill.
  int alarm = kFirstGrantAlarm;
  for (const Grant& grant : rules_.grants) set_alarm(alarm++, grant.first);
  referee_->on_start(runtime());
}

void RaceController::fill_slots() {
  int filled = 0;
  const auto fill = [&](const Ref<RacerBody>& made, int personaje) {
    made->personaje = personaje;
    global().ins_rival.at(filled++) = made;
  };
  fill(spawn<obj_jugador>(rules_.human_x, kHumanLane), global().personaje);
  for (const Rival& rival : rules_.rivals) {
    if (rules_.ghost_rivals) {
      fill(spawn<obj_jugadorCPU_ghost>(rival.x, rival.y), rival.personaje);
    } else {
      fill(spawn<obj_jugadorCPU>(rival.x, rival.y), rival.personaje);
    }
  }
  while (!rules_.rivals.empty() && filled < kSlots) fill(spawn<obj_jugadorCPU>(kStartX, kParkedLane), 1);

  // Parked slots get no character here, so character() is only for slots below racing_slots().
  for (int slot = 0; slot < racing_slots(); ++slot) {
    global().ins_sprite_rival[slot] = spawn<RacerCharacter>(body(slot).x, body(slot).y, body(slot).personaje);
  }
}

void RaceController::on_begin_step() {
  advance_race_clock(global());
  // If several racers are past the line in one step, both flags can be set, and personaje is that
  // of the highest slot.
  Finish finish;
  for (int slot = 0; slot < racing_slots(); ++slot) {
    if (body(slot).x <= kFinishX) continue;
    (slot == 0 ? finish.human_crossed : finish.rival_crossed) = true;
    finish.personaje = body(slot).personaje;
  }
  if (finish.human_crossed || finish.rival_crossed) referee_->on_finish(runtime(), finish);
}

void RaceController::on_alarm(int alarm) {
  if (alarm == kRefillAlarm) {
    refill();
    set_alarm(alarm, 1);
    return;
  }
  const Grant& grant = rules_.grants[alarm - kFirstGrantAlarm];
  give(grant);
  set_alarm(alarm, grant.period);
}

void RaceController::refill() {
  const auto add = [&](int slot, double rate) {
    // The rate is tested first, so a parked rate of zero never touches a body. That matters in a
    // race without rivals, where no parked bodies are made.
    if (rate > 0 && body(slot).energia < kFullEnergy) body(slot).energia += rate;
  };
  add(0, rules_.human_refill);
  for (int slot = 1; slot < racing_slots(); ++slot) add(slot, rules_.rivals[slot - 1].refill);
  for (const int slot : {2, 3}) {
    if (slot >= racing_slots()) add(slot, rules_.parked_refill);
  }
}

// Needs at least one rival, as it reads slot 1. With the human at 1801, a rival at 1000 counts as
// far behind (1800 < 1801); at 1001 it no longer does. A level rival gets the "otherwise" gift.
void RaceController::give(const Grant& grant) {
  RacerBody& boss = body(1);
  if (boss.x > body(0).x) {
    boss.powerup = grant.ahead;
  } else if (grant.far_behind && boss.x + kFarBehind < body(0).x) {
    boss.powerup = *grant.far_behind;
  } else {
    boss.powerup = grant.otherwise;
  }
}

// Hits come after the push, so that take() also stops the speed just added, and before the sync,
// so that the characters get the bodies as the hits left them.
void RaceController::on_end_step() {
  for (int slot = 1; slot < racing_slots(); ++slot) push(slot);
  resolve_human_hit();
  for (int slot = 1; slot < racing_slots(); ++slot) resolve_rival_hit(slot);
  for (int slot = 0; slot < racing_slots(); ++slot) sync_character(slot);
  buttons_.jump->alpha = body(0).energia / kFullEnergy;
  buttons_.power_up->alpha = body(0).powerup == PowerUp::None ? 0.3 : 1;
  hud_.update(global(), place());
}

void RaceController::push(int slot) {
  RacerBody& rival = body(slot);
  // Drawn even for a rival who is hit, so the random sequence moves on by one draw per rival and
  // step in either case.
  const double var_random = random().real(rules_.rivals[slot - 1].push_bound);
  if (rival.is_hit()) return;
  if (rival.hspeed == 0 && var_random > 0) rival.animacion = Animation::Walking;
  rival.hspeed += var_random;
}

void RaceController::resolve_human_hit() {
  if (body(0).invisible) return;  // A hit taken just before waits until the human is seen again.
  // Taking the hit also clears it, even if the next line ignores it, so an ignored hit does not
  // come back in a later step.
  const Hit hit = std::exchange(character(0).colision, Hit::None);
  if (hit == Hit::None || hit == Hit::CactusAhead || (rules_.only_cacti_hit && hit != Hit::Cactus)) return;
  body(0).take(hit);
  if (hit == Hit::Lightning) {
    host().haptic(kLightningHaptic);
  } else if (rules_.impact_haptics) {
    host().haptic(hit == Hit::Cactus ? kCactusHaptic : kMissileHaptic);
  }
  referee_->on_human_hit(hit);
}

void RaceController::resolve_rival_hit(int slot) {
  const Hit hit = std::exchange(character(slot).colision, Hit::None);
  if (hit == Hit::CactusAhead) {
    // The warning is no hit: it only asks the body for a jump.
    body(slot).prepara_salto = true;
  } else if (hit != Hit::None) {
    body(slot).take(hit);
  }
}

void RaceController::sync_character(int slot) {
  const RacerBody& from = body(slot);
  RacerCharacter& to = character(slot);
  to.x = from.x;
  to.y = from.y;
  to.animacion = from.animacion;
  // This also decides whether hazards count, since a character suffers them only at an alpha of
  // exactly 1.
  to.alpha = from.alfa;
}

// A rival level with the human counts as ahead.
int RaceController::place() const {
  // Counts from 0, as the place picture's frames do: with rivals at 500 and 700 and the human at
  // 600, the result is 1.
  int ahead = 0;
  for (int slot = 1; slot < racing_slots(); ++slot) ahead += body(slot).x >= body(0).x ? 1 : 0;
  return ahead;
}

}  // namespace brimwald
