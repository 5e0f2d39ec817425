/*
 * Lets the page's scripts drive the game and read what it drew. Input goes straight into the
 * runtime, step() moves the game on when the clock allows, and the other methods read the draw
 * list that the last step left. As that list stands until the next step, the page can ask for the
 * sheets, load them and paint later, or paint the same step again.
 */
#include "platform/web/stage.h"

#include <emscripten/bind.h>

#include <set>

namespace brimwald {
namespace {

using emscripten::val;

// The set has already dropped repeats, so each file is named once however many draws use its
// sheet.
val files_of(const std::set<Sheet>& sheets) {
  val files = val::array();
  for (const Sheet& sheet : sheets) files.call<void>("push", sheet.file());
  return files;
}

// Packs to 0xRRGGBB: red 255, green 128 and blue 0 give 0xff8000.
int rgb(Color color) { return color.red << 16 | color.green << 8 | color.blue; }

void paint_quad(const val& painter, const Quad& quad, const Look& look) {
  constexpr int kTexels = Atlas::kDensity;
  const Box& from = quad.source;
  const Box& to = quad.target;
  // The source box is scaled to the sheet's texels, while the target stays in view pixels. The
  // values go by position, so their order must match the painter's `picture`.
  painter.call<void>("picture", quad.sheet.file(), rgb(look.color), look.alpha, quad.mirrored, from.left * kTexels,
                     from.top * kTexels, from.right * kTexels, from.bottom * kTexels, to.left, to.top, to.right,
                     to.bottom);
}

}  // namespace

// Not in the header, or nothing would make the linker take this file and the bindings at its end.
Stage::Stage(Runtime& runtime) : runtime_(runtime) {}

// On false the draw list is unchanged. The clock starts at 0, so the first call with a time of 0
// or later runs a step, and the beat then counts from about that time.
bool Stage::step(double now) {
  if (!clock_.take_step(now)) return false;
  runtime_.step();
  return true;
}

val Stage::drawn_sheets() const {
  std::set<Sheet> sheets;
  for (const Draw& draw : runtime_.draw_list().draws) {
    if (draw.op != Draw::Op::Picture) continue;
    // A draw without a quad is left out here just as in paint(), so no sheet is asked for that
    // painting would not use.
    if (const auto quad = runtime_.atlas().quad(draw)) sheets.insert(quad->sheet);
  }
  return files_of(sheets);
}

val Stage::wanted_sheets() const {
  std::set<Sheet> sheets;
  for (const Picture picture : runtime_.draw_list().wanted) {
    // Takes every sheet of the picture, as the list names pictures and not frames.
    for (int number = 0; number < runtime_.atlas()[picture].sheets; ++number) sheets.insert({picture, number});
  }
  return files_of(sheets);
}

void Stage::paint(const val& painter) const {
  painter.call<void>("begin");
  // The order of the list is the order of painting, so later draws cover earlier ones.
  for (const Draw& draw : runtime_.draw_list().draws) {
    switch (draw.op) {
      case Draw::Op::Picture:
        if (const auto quad = runtime_.atlas().quad(draw)) paint_quad(painter, *quad, draw.look);
        break;
      case Draw::Op::Veil:
        painter.call<void>("veil", rgb(draw.look.color), draw.look.alpha);
        break;
      case Draw::Op::OpenSurface:
        painter.call<void>("openSurface");
        break;
      case Draw::Op::CloseSurface:
        // The alpha comes with the close, after the draws that belong to the surface have been
        // handed over.
        painter.call<void>("closeSurface", draw.look.alpha);
        break;
    }
  }
}

EMSCRIPTEN_BINDINGS(stage) {
  emscripten::constant("viewWidth", kViewWidth);
  emscripten::constant("viewHeight", kViewHeight);
  // By the browser's names for them.
  emscripten::enum_<Key>("Key")
      .value("ArrowLeft", Key::Left)
      .value("ArrowUp", Key::Up)
      .value("ArrowRight", Key::Right)
      .value("ArrowDown", Key::Down);
  // Scripts call these by the quoted names, so a method can be renamed in C++ without touching the
  // page. No constructor is bound, so a script has to be given its Stage.
  emscripten::class_<Stage>("Stage")
      .function("press", &Stage::press)
      .function("move", &Stage::move)
      .function("release", &Stage::release)
      .function("cancel", &Stage::cancel)
      .function("pressKey", &Stage::press_key)
      .function("timeToWait", &Stage::time_to_wait)
      .function("step", &Stage::step)
      .function("screenCount", &Stage::screen_count)
      .function("drawnSheets", &Stage::drawn_sheets)
      .function("wantedSheets", &Stage::wanted_sheets)
      .function("paint", &Stage::paint);
}

}  // namespace brimwald
