#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "race/bodies.h"
#include "tests/support/recording_host.h"

namespace brimwald {

/// Plays a game on the recording host: touches the screen, lets steps pass, and looks at what is shown. Instances are
/// found by the name of their kind. Whatever is not there throws std::runtime_error.
class Player {
 public:
  static constexpr int kCountdownSteps = 36;

  /// Starts the game, on its first screen.
  explicit Player(std::uint64_t seed = 1);

  RecordingHost host;

  /// Closes the game and starts it again. The host, with its progress file, stays.
  void restart();
  /// Jumps to step 0 of a screen.
  void open(Screen screen) { runtime().enter(screen); }
  /// Jumps to a race screen and waits for GO.
  void start_race(Screen screen = Screen::rm_pista);
  void run_steps(int steps);

  // Each of these takes one step.
  void tap_at(Point in_view);
  void tap(std::string_view kind) { tap_at(middle_of(kind)); }
  /// In the middle of the top edge, where no button stands.
  void tap_anywhere() { tap_at({kViewWidth / 2.0, 2}); }
  void press_key(Key key);

  Runtime& runtime() const { return game_->runtime; }
  Global& global() const { return game_->global; }
  Input& input() const { return runtime().input(); }
  Screen screen() const { return runtime().screen(); }
  RacerBody& body(int slot = 0) const { return *global().ins_rival.at(slot); }

  /// The active instances of a kind, oldest first.
  std::vector<Instance*> all(std::string_view kind) const;
  Instance& find(std::string_view kind) const;
  /// Where the oldest instance of a kind stands among all active instances, oldest first; their number if none.
  std::size_t place_of(std::string_view kind) const;
  /// Of its touch area, in the view.
  Point middle_of(std::string_view kind) const;

  /// Each time that a picture is on the screen, from back to front.
  std::vector<Draw> drawn(Picture picture) const;
  /// The lines of text on the screen.
  std::vector<std::string> texts() const;

 private:
  std::unique_ptr<Game> game_;
};

/// The name of an instance's kind, be it its row's or its class's.
std::string kind_of(const Instance& instance);

}  // namespace brimwald
