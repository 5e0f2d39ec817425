#pragma once

#include <array>

#include "platform/runtime/runtime.h"
#include "race/codes.h"

namespace brimwald {

/// The half of a racer that moves. It is never drawn, and gains no speed by itself but for the burst.
class RacerBody : public Instance {
 public:
  int personaje = 0;  ///< Character number.
  double energia = kFullEnergy;
  Animation animacion = Animation::None;
  PowerUp powerup = PowerUp::None;
  double alfa = 1;  ///< Opacity.
  bool invisible = false;
  double y_inicial = 0;        ///< The ground line, which is also the lane.
  bool salto = false;          ///< In the air.
  bool prepara_salto = false;  ///< A jump is asked for.
  bool preparando321 = false;  ///< The power-up is to be used in this end step.

  bool quemado = false;        ///< Burnt.
  bool tirado = false;         ///< Knocked down.
  bool electrocutado = false;  ///< Electrocuted.
  int recuperandose = 0;       ///< Steps of standing still until it has recovered.

  bool is_hit() const { return quemado || tirado || electrocutado; }
  /// Stops the body and starts the hit state of a missile, cactus or lightning.
  void take(Hit hit);

  void on_create() override { y_inicial = y; }
  void on_alarm(int alarm) override;

 protected:
  /// The speed lost in a step: up to a speed of 15, up to 30, and above.
  using Drag = std::array<double, 3>;

  void fall();
  /// Caps and brakes the speed, counts a hit state down, and picks the animation.
  void run(const Drag& drag);
  void jump_if_asked();
  void use(PowerUp power_up);
  void turn_invisible();

 private:
  void stand_still();
};

/// The human's body ("player").
class obj_jugador final : public RacerBody {
 public:
  void on_end_step() override;
};

/// A computer racer's body, and that of each parked slot.
class obj_jugadorCPU : public RacerBody {
 public:
  void on_alarm(int alarm) override;
  void on_step() override { jump_if_asked(); }
  void on_end_step() override;

 protected:
  static constexpr Drag kDrag = {1, 2, 2.5};

 private:
  PowerUp aux = PowerUp::None;  ///< Waits for the power-up delay.
  bool ataque = false;          ///< The delay has run out.
};

/// The invisible rival: translucent for the whole race, it goes for no ball and uses no power-up.
class obj_jugadorCPU_ghost final : public obj_jugadorCPU {
 public:
  void on_create() override;
  void on_end_step() override;
};

}  // namespace brimwald
