/*
 * Sets up a challenge race and judges it. The room hands the rules, the layout and the referee to
 * `open_race`; at the finish the referee decides between win and loss, records a first win and
 * picks the result screen.
 */
#include "modes/challenge/challenge.h"
#include "modes/challenge/screens.h"
#include "state/race_time.h"
#include "state/records.h"
#include "state/screens.h"

namespace brimwald {
namespace {

class ChallengeReferee final : public Referee {
 public:
  explicit ChallengeReferee(Challenge challenge) : challenge_(challenge) {}

  void on_finish(Runtime& runtime, const Finish& finish) override {
    Global& global = runtime.global();
    const bool won = finish.human_won() && in_time(global);
    // A time trial lost on the clock alone, with no rival across, leaves `w_personaje` as it was.
    if (won || finish.rival_crossed) global.w_personaje = finish.personaje;
    const double& done = challenge_.done_flag(global);
    if (won) save_records(runtime.host(), global, {{done, 1}}, [&] { return done == 0; });
    runtime.go_to(won ? Screen::rm_d_resultados : Screen::rm_d_continue);
  }

 private:
  // Whole seconds must stay below the limit: on background 8, 27 wins and 28 loses.
  bool in_time(const Global& global) const {
    return challenge_.kind != ChallengeKind::TimeTrial ||
           RaceTime::on_clock(global).whole_seconds() < challenge_.time_limit();
  }

  Challenge challenge_;
};

}  // namespace

void rm_pista_desafio(Runtime& runtime) {
  RacePlan plan{.countdown = "obj_d_321vamos",
                .builder = "obj_d_crear_niveles",
                .scenery = scenery_of_background(runtime.global().d_bg)};
  if (const auto challenge = Challenge::chosen(runtime.global())) {
    plan.race = Race{challenge->rules(), challenge->layout(), std::make_unique<ChallengeReferee>(*challenge)};
  }
  open_race(runtime, std::move(plan));
}

}  // namespace brimwald
