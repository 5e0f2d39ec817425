/*
 * Each step sends the instances of one screen through a fixed series of phases and then draws them
 * into a list that stands until the next step. Handlers called from those phases may spawn,
 * deactivate or ask for another screen. Instances stay in the vector until the end of the phases,
 * so pointers and indexes taken on the way stay good. A request for a screen waits until the draw
 * is done, and then the old instances go and the new screen is built and drawn.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/step_clock.h"

namespace brimwald {
namespace {

// 5 * 12 / 2 = 30 steps, or two and a half seconds.
constexpr int kNoticeSteps = 5 * kStepsPerSecond / 2;

}  // namespace

// No screen is built here. As `next_screen_` starts filled, the first step() runs its phases over
// no instances and then enters `first`.
Runtime::Runtime(Host& host, Global& global, BuildScreen build, Screen first)
    : host_(host),
      global_(global),
      build_(std::move(build)),
      atlas_(host.read_included(Atlas::kIndexFile).value_or("")),
      random_(host.seed()),
      screen_(first),
      next_screen_(first) {}

Runtime::~Runtime() = default;

const DrawList& Runtime::step() {
  input_.begin_step();
  if (held()) {
    // While held, the last draw list is given again as it is, so alarms, movement and the notice
    // all stand still.
    if (!input_.pressed_anywhere()) return draw_list_;
    message_.reset();
    advertising_.interstitial_shown_ = false;
    // The phases run in this same step, and without this the closing tap would also press what
    // lies below the message.
    input_.swallow();
  }
  run_phases();
  draw();
  if (next_screen_) enter(*next_screen_);
  return draw_list_;
}

void Runtime::enter(Screen screen) {
  // each() passes over inactive instances, and these must get their on_room_end() too.
  activate_all();
  each([](Instance& instance) { instance.on_room_end(); });
  instances_.clear();
  input_.swallow();
  view_x = 0;
  layers = {};
  message_.reset();
  advertising_.interstitial_shown_ = false;
  notice_steps_ = 0;
  draw_list_.wanted.clear();
  ++draw_list_.screen_count;

  screen_ = screen;
  // Emptied before the build, so that a go_to() made while building is kept for the next step. One
  // made in on_room_end() is dropped.
  next_screen_.reset();
  build_(*this, screen);
  draw();
}

void Runtime::add(std::unique_ptr<Instance> instance, double x, double y) {
  // The reference is to the instance and not to its slot, so it stays valid when on_create()
  // spawns more and the vector grows.
  Instance& added = *instances_.emplace_back(std::move(instance));
  added.runtime_ = this;
  added.x = x;
  added.y = y;
  added.on_create();
}

void Runtime::deactivate_all_but(const Instance& spared) {
  for (auto& instance : instances_) instance->active_ = instance.get() == &spared;
}

void Runtime::activate_all() {
  for (auto& instance : instances_) instance->active_ = true;
}

void Runtime::load_ahead(Picture picture) {
  auto& wanted = draw_list_.wanted;
  if (std::find(wanted.begin(), wanted.end(), picture) == wanted.end()) wanted.push_back(picture);
}

void Runtime::show_notice(std::string text) {
  notice_ = std::move(text);
  notice_steps_ = kNoticeSteps;
}

void Runtime::run_phases() {
  // Frames go on here and not right after the draw, so that between steps an instance holds the frame on show.
  each([&](Instance& instance) {
    if (instance.animated && instance.picture) instance.frame = atlas_[*instance.picture].wrap(instance.frame + 1);
  });
  for (const AdEvent& event : advertising_.finish_loads()) each([&](Instance& instance) { instance.on_async(event); });

  each([](Instance& instance) { instance.on_begin_step(); });
  // Counting and running are separate passes, so an alarm that one instance's handler sets on
  // another is not counted down in the same step.
  each([](Instance& instance) { instance.count_alarms_down(); });
  each([](Instance& instance) { instance.run_due_alarms(); });
  run_input_events();
  each([](Instance& instance) { instance.on_step(); });
  // Comes after on_step() and before the collisions, so a speed set in this step already counts
  // and the boxes are those of the new places.
  each([](Instance& instance) {
    instance.x += instance.hspeed;
    instance.y += instance.vspeed;
  });
  run_collisions();
  run_end_steps();
  std::erase_if(instances_, [](const auto& instance) { return !instance->life_; });
}

void Runtime::run_input_events() {
  // Taken once for all input events, so an instance made by a press does not get that same press.
  const std::size_t count = instances_.size();
  const bool pressed = input_.pressed_anywhere();
  const bool released = input_.touched(Touch::Released, kView);
  if (pressed || released) {
    each(count, [&](Instance& instance) {
      if (pressed && instance.touch_pressed_on_instance()) instance.on_press();
      // active() is asked again before each later handler, since the one before may have ended or
      // deactivated the instance.
      if (released && instance.active() && instance.touch_released_on_instance()) instance.on_release();
      if (pressed && instance.active()) instance.on_press_anywhere();
    });
  }
  for (const Key key : {Key::Left, Key::Up, Key::Right, Key::Down}) {
    if (input_.key_pressed(key)) each(count, [key](Instance& instance) { instance.on_key_press(key); });
  }
}

void Runtime::run_collisions() {
  // These boxes are taken once, before any handler runs. A touchable moved by a collision is still
  // tested at its old place until the next step.
  touchables_.clear();
  each([&](Instance& instance) {
    if (instance.contact == Instance::Contact::Touchable) touchables_.emplace_back(instance.area(), &instance);
  });
  each([&](Instance& toucher) {
    if (toucher.contact != Instance::Contact::Toucher) return;
    const Box area = toucher.area();
    for (const auto& [other_area, other] : touchables_) {
      if (!area.overlaps(other_area) || !other->active() || !toucher.active()) continue;
      toucher.on_collision(*other);
      if (other->active() && toucher.active()) other->on_collision(toucher);
    }
  });
}

void Runtime::run_end_steps() {
  const std::size_t count = instances_.size();
  // The first pass also finds the highest turn. With turns 0 and 2 in use, `last_turn` becomes 2
  // and the passes are 0, 1 and 2. A negative turn would get no pass.
  for (int turn = 0, last_turn = 0; turn <= last_turn; ++turn) {
    each(count, [&](Instance& instance) {
      last_turn = std::max(last_turn, instance.end_step_turn);
      if (instance.end_step_turn == turn) instance.on_end_step();
    });
  }
}

void Runtime::draw() {
  draw_list_.draws.clear();
  draw_list_.texts.clear();
  Canvas canvas(atlas_, draw_list_, view_x);
  draw_layers(canvas);

  draw_order_.clear();
  for (std::size_t i = 0; i < instances_.size(); ++i) {
    if (instances_[i]->active() && instances_[i]->visible) draw_order_.emplace_back(instances_[i]->z, i);
  }
  // Sorts by z and then by index, so a higher z is drawn later, over the others, and equal ones
  // keep the order in which they were added.
  std::sort(draw_order_.begin(), draw_order_.end());
  for (const auto& [z, i] : draw_order_) {
    if (instances_[i]->active()) instances_[i]->on_draw(canvas);
  }
  draw_overlays(canvas.on_view());
}

void Runtime::draw_layers(Canvas& canvas) const {
  for (const Layer& layer : layers) {
    const int width = layer.picture ? atlas_[*layer.picture].width : 0;
    if (!layer.visible || width == 0) continue;
    // The last tile edge at or before the view's left edge. With width 300, layer.x 100 and view_x
    // 0, floor(-100 / 300) is -1 and the first tile starts at -200. Rounding towards zero would
    // start at 100 and leave a gap.
    const double first = layer.x + std::floor((view_x - layer.x) / width) * width;
    for (int tile = 0; first + tile * width < view_x + kViewWidth; ++tile) {
      canvas.picture(*layer.picture, 0, first + tile * width, 0, {.alpha = layer.alpha});
    }
  }
}

void Runtime::draw_overlays(Canvas canvas) {
  constexpr double kMiddle = kViewWidth / 2.0;
  advertising_.draw(canvas);
  if (notice_steps_ > 0) {
    // Counts down once per draw. It is opaque down to 4 steps left, then fades through 0.75, 0.5
    // and 0.25.
    const double alpha = std::min(1.0, notice_steps_-- / 4.0);
    canvas.picture(Picture::spr_aviso, 0, kMiddle, 344, {.alpha = alpha});
    canvas.text(kMiddle, 333, notice_, {.color = kWhite, .align = Align::Centre, .alpha = alpha});
  }
  if (message_) {
    canvas.veil(kBlack, 0.6);
    canvas.picture(Picture::spr_mensaje, 0, kMiddle, 240);
    canvas.text(kMiddle, 212, *message_, {.font = font_02, .align = Align::Centre, .wrap = 470});
  }
}

}  // namespace brimwald
