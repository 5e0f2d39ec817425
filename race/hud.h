#pragma once

#include "platform/runtime/runtime.h"
#include "race/bodies.h"

namespace brimwald {

/// What the race controller shows of the human's race: the panel, the clock and the place.
class Hud {
 public:
  static void load_ahead(Runtime& runtime);

  void create(Runtime& runtime, bool with_place);
  /// `place` counts from 0.
  void update(const Global& global, int place);
  static void draw(Canvas view, const RacerBody& human);

 private:
  Ref<Instance> mins;
  Ref<Instance> segs;
  Ref<Instance> frms;   ///< Hundredths.
  Ref<Instance> lugar;  ///< Place.
};

}  // namespace brimwald
