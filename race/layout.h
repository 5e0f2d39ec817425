#pragma once

#include <utility>

#include "race/rules.h"

namespace brimwald {

/// Puts a race's power balls, cacti and finish banner on the track.
class TrackLayout final : public Instance {
 public:
  explicit TrackLayout(Layout layout) : layout_(std::move(layout)) {}

  std::string_view kind() const override { return layout_.kind; }
  void on_create() override;

 private:
  Layout layout_;
};

void put_up_finish_banner(Runtime& runtime);

}  // namespace brimwald
