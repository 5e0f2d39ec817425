#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/runtime.h"

namespace brimwald {

/// A kind that is a still picture and nothing more.
class Prop : public Instance {
 public:
  Prop(std::string kind, Picture shown, int shown_frame = 0, int shown_z = 0) : kind_(std::move(kind)) {
    show(shown, shown_frame);
    z = shown_z;
  }

  std::string_view kind() const override { return kind_; }

 private:
  std::string kind_;
};

/// A kind that is a still picture and does one thing when a finger goes down on it.
class Button final : public Prop {
 public:
  Button(std::string kind, Picture shown, int shown_frame, std::function<void(Runtime&)> action)
      : Prop(std::move(kind), shown, shown_frame), action_(std::move(action)) {}

  void on_step() override {
    if (touch_pressed_on_instance()) action_(runtime());
  }

 private:
  std::function<void(Runtime&)> action_;
};

}  // namespace brimwald
