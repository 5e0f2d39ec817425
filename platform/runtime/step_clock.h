#pragma once

namespace brimwald {

constexpr int kStepsPerSecond = 12;

/// Tells a host when to step. Times are seconds on any steady clock.
class StepClock {
 public:
  explicit StepClock(double now) : due_(now) {}

  double time_to_wait(double now) const { return due_ > now ? due_ - now : 0; }

  /// Whether a step is due. After a stall the count starts afresh, so the game never races to catch up.
  bool take_step(double now) {
    if (now < due_) return false;
    due_ = (now - due_ > kPeriod / 2 ? now : due_) + kPeriod;
    return true;
  }

 private:
  static constexpr double kPeriod = 1.0 / kStepsPerSecond;
  double due_;
};

}  // namespace brimwald
