/*
 * Drives a real Game on the recording host. Input is handed to the runtime first and takes effect
 * in the step that follows, which is why the tapping and key methods end by running one. What a
 * test sees comes either from the active instances, matched by the name of their kind, or from the
 * runtime's draw list.
 */
#include "tests/support/player.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace brimwald {
namespace {

constexpr int kTappingFinger = 1000;

}  // namespace

std::string kind_of(const Instance& instance) {
  if (!instance.kind().empty()) return std::string(instance.kind());
  // The demangled name is allocated with malloc, hence std::free. What follows the last colon is
  // the bare class name; without a colon, rfind gives npos, and npos + 1 is 0, which keeps the
  // whole name.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(typeid(instance).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable.get();
  return name.substr(name.rfind(':') + 1);
}

Player::Player(std::uint64_t seed) {
  // The host counts next_seed up by one at each request. The shift puts 1048576 requests between
  // neighbouring seeds, so their games don't share random numbers.
  host.next_seed = seed << 20;
  restart();
}

void Player::restart() {
  host.ended = false;
  // Replaces the whole Game, so references taken from runtime() or global() must not be kept
  // across a restart.
  game_ = std::make_unique<Game>(host);
  if (!runtime().atlas().complete()) throw std::runtime_error("the content is not baked into " + assets_folder());
  run_steps(1);
  host.stop_all_clips();  // The opening jingle too, which would otherwise play for ever.
}

void Player::start_race(Screen screen) {
  open(screen);
  run_steps(kCountdownSteps);
}

void Player::run_steps(int steps) {
  for (int i = 0; i < steps; ++i) runtime().step();
}

void Player::tap_at(Point in_view) {
  // Press and release both come before the step, so a tap is over within a single step.
  input().press(kTappingFinger, in_view);
  input().release(kTappingFinger, in_view);
  run_steps(1);
}

void Player::press_key(Key key) {
  input().press_key(key);
  run_steps(1);
}

std::vector<Instance*> Player::all(std::string_view kind) const {
  std::vector<Instance*> found;
  runtime().with<Instance>([&](Instance& instance) {
    if (kind_of(instance) == kind) found.push_back(&instance);
  });
  return found;
}

std::size_t Player::place_of(std::string_view kind) const {
  std::vector<std::string> kinds;
  runtime().with<Instance>([&](const Instance& instance) { kinds.push_back(kind_of(instance)); });
  return static_cast<std::size_t>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

Instance& Player::find(std::string_view kind) const {
  const auto found = all(kind);
  if (found.empty()) throw std::runtime_error("no " + std::string(kind) + " on " + std::string(name_of(screen())));
  return *found.front();
}

Point Player::middle_of(std::string_view kind) const {
  // Areas are in room coordinates and taps in view coordinates; the two differ by the horizontal
  // scroll.
  const Box area = find(kind).area().moved(-runtime().view_x, 0);
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

std::vector<Draw> Player::drawn(Picture picture) const {
  std::vector<Draw> found;
  for (const Draw& draw : runtime().draw_list().draws) {
    if (draw.op == Draw::Op::Picture && draw.picture == picture) found.push_back(draw);
  }
  return found;
}

std::vector<std::string> Player::texts() const {
  std::vector<std::string> lines;
  for (const TextLine& line : runtime().draw_list().texts) lines.push_back(line.text);
  return lines;
}

}  // namespace brimwald
