#pragma once

/// The numbers that the pieces of a race pass to each other.
namespace brimwald {

enum class Animation {
  None = 0,
  Standing = 1,
  Walking = 2,
  Running = 3,
  Jumping = 4,
  Burnt = 5,
  Down = 6,
  Winning = 7,
  Electrocuted = 8,
};

enum class Hit {
  None = 0,
  RedMissile = 1,
  BlueMissile = 2,
  GreenMissile = 3,
  YellowMissile = 4,
  Cactus = 5,
  Lightning = 8,
  CactusAhead = 11,
};

enum class PowerUp {
  None = 0,
  RedMissile = 1,
  BlueMissile = 2,
  GreenMissile = 3,
  YellowMissiles = 4,
  Cactus = 5,
  Invisibility = 6,
  Burst = 7,
  Lightning = 8,
};

constexpr double kStartX = 220;
constexpr double kFinishX = 10280;
constexpr double kTopSpeed = 40;
constexpr double kFullEnergy = 10;

/// End steps run in this order, after the bodies': a landing racer is never drawn below the ground, and no picture
/// lags.
enum EndStepTurn { kControllerTurn = 1, kCharacterTurn, kCameraTurn };

/// What is drawn over what. Between the banner and the ball, racers and cacti take the y of their lane.
enum RaceZ { kBannerZ = 0, kBallZ = 300, kMissileZ, kBlastZ, kNearPostZ, kHudZ = 1000, kOverlayZ, kButtonZ };

}  // namespace brimwald
