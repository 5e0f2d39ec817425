/*
 * Builds the single race's track choice. Each touch area writes its track number to the globals,
 * and the name and preview read it back whenever they are drawn, so that number is the only link
 * between strip and preview. A press also moves the cursor along the strip. The confirm button
 * stores nothing, since the choice is already in place.
 */
#include <array>
#include <string>

#include "platform/runtime/widgets.h"
#include "race/scenery.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "state/global.h"

namespace brimwald {
namespace {

struct TrackName {
  std::string_view english;
  std::string_view spanish;
};

/// By track, from 1.
constexpr std::array<TrackName, kSceneries> kNames = {{
    {"Mexico", "México"},
    {"New Spain", "Nueva España"},
    {"Tenochtitlán", "Tenochtitlán"},
    {"Canada", "Canadá"},
    {"U.S.A.", "E.U.A."},
    {"Spain", "España"},
    {"India", "India"},
    {"Egypt", "Egipto"},
    {"Nordic coast", "Costas Nordicas"},
    {"Japan", "Japón"},
    {"China", "China"},
}};

constexpr Point kStrip{40, 27};
constexpr Box kThumbnail{0, 0, 65, 72};

/// The strip of thumbnails, and the chosen track's name and preview.
class obj_sel_bg final : public Instance {
 public:
  // Every visit starts again at track 1, to agree with the cursor, which is spawned at the strip's
  // left end.
  void on_create() override { global().pista_single = 1; }

  void on_draw(Canvas& canvas) override {
    // Tracks count from 1, names and preview frames from 0: track 11 reads index 10. at() throws
    // for a number outside the table.
    const int index = global().pista_single - 1;
    const TrackName& name = kNames.at(index);
    canvas.text(400, 416, global().by_language(name.english, name.spanish), {font_02, kWhite, Align::Centre});
    canvas.picture(Picture::spr_todos_bg, 0, kStrip.x, kStrip.y);
    canvas.picture(Picture::spr_bg_previos, index, x, y);
  }
};

/// The touch area over one thumbnail of the strip.
class TrackButton final : public Instance {
 public:
  TrackButton(int track, Ref<Instance> cursor)
      : kind_("obj_btn_pista" + std::to_string(track)), track_(track), cursor_(std::move(cursor)) {
    box = kThumbnail;
  }

  std::string_view kind() const override { return kind_; }

  void on_step() override {
    if (!touch_pressed_on_instance()) return;
    global().pista_single = track_;
    play(Clip::sn_seleccion);
    // The thumbnails share one y, so moving x is enough.
    cursor_->x = x;
  }

 private:
  // kind() hands out a view of this string, so it must live as long as the button.
  std::string kind_;
  int track_;
  Ref<Instance> cursor_;
};

// With a cup under way the press does nothing.
void go_on_to_controls(Runtime& runtime) {
  if (runtime.global().modo_copa == 0) runtime.go_to(Screen::rm_explicacion);
}

}  // namespace

void rm_selec_pista(Runtime& runtime) {
  runtime.layers[0].picture = Picture::bg_selec_pista;
  runtime.spawn<obj_sel_bg>(180, 130);
  const auto cursor = runtime.spawn<Prop>(kStrip.x, kStrip.y, "obj_cuadro_bg", Picture::spr_cuadro_bg);
  for (int track = 1; track <= kSceneries; ++track) {
    // The areas stand edge to edge, 65 px apart: track 1 at x 40, track 11 at 40 + 65 * 10 = 690.
    runtime.spawn<TrackButton>(kStrip.x + kThumbnail.right * (track - 1), kStrip.y, track, cursor);
  }
  runtime.spawn<Button>(616, 400, "obj_bg_ok", Picture::spr_btn_confirmar, 0, go_on_to_controls);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
