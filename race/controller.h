/*
 * Declares the object that ties a race's rules, referee, buttons and HUD to the bodies and
 * characters, which it does not hold itself but finds by slot in the shared global state.
 */
#pragma once

#include <memory>
#include <utility>

#include "race/character.h"
#include "race/controls.h"
#include "race/hud.h"
#include "race/rules.h"

namespace brimwald {

/// Runs every race of every mode, from GO to the finish.
class RaceController final : public Instance {
 public:
  RaceController(RaceRules rules, std::unique_ptr<Referee> referee, RaceButtons buttons)
      : rules_(std::move(rules)), referee_(std::move(referee)), buttons_(std::move(buttons)) {}

  const RaceRules& rules() const { return rules_; }

  std::string_view kind() const override { return rules_.kind; }
  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int alarm) override;
  void on_end_step() override;
  void on_draw(Canvas& canvas) override { Hud::draw(canvas.on_view(), body(0)); }

 private:
  // Rival i of the rules has slot i + 1, so two rivals give slots 0 to 2.
  int racing_slots() const { return 1 + static_cast<int>(rules_.rivals.size()); }
  // Dereferences the slot, so fill_slots must have filled it before.
  RacerBody& body(int slot) const;
  RacerCharacter& character(int slot) const;

  void fill_slots();
  void refill();
  void give(const Grant& grant);
  void push(int slot);
  void resolve_human_hit();
  void resolve_rival_hit(int slot);
  void sync_character(int slot);
  int place() const;

  RaceRules rules_;
  std::unique_ptr<Referee> referee_;
  RaceButtons buttons_;
  Hud hud_;
};

}  // namespace brimwald
