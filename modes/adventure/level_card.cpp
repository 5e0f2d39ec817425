/*
 * Shows the card before an adventure level, with its land, rivals and number. The drawing reads
 * av_nivel afresh each time, but the land changes only through show_current_land, so whoever
 * changes the number must call that too. The start button leads to the race, which reads the same
 * number.
 */
#include <array>
#include <string>

#include "modes/adventure/levels.h"
#include "modes/adventure/screens.h"
#include "race/controls.h"
#include "state/global.h"
#include "state/screens.h"

namespace brimwald {
namespace {

constexpr Point kButtons{434, 390};

/// The portraits stand from right to left, each over the one before.
struct PortraitRow {
  double first;
  double gap;
};

/// By the number of rivals, from 1.
constexpr std::array<PortraitRow, kSlots - 1> kPortraitRows = {
    {{0, 0}, {100, 200}, {200, 150}, {300, 150}, {250, 100}, {350, 100}, {450, 100}}};

/// The level card: a postcard from the level's land, with its rivals.
class obj_av_titulos final : public Instance {
 public:
  void on_create() override { show_current_land(runtime()); }

  // Moves on a level without a race. Past the last level find_level returns null, so the card
  // shows no rivals.
  void on_key_press(Key key) override {
    if (key != Key::Up) return;
    ++global().av_nivel;
    show_current_land(runtime());
  }

  void on_draw(Canvas& canvas) override {
    const Global& g = global();
    canvas.picture(Picture::spr_av_titulosbg, 0, 0, 0);
    if (const Level* level = find_level(g.av_nivel)) {
      if (level->has_boss()) canvas.picture(Picture::spr_boss, g.by_language(0, 1), 440, 130);
      draw_rivals(canvas, *level);
    }
    canvas.text(190, 405, g.by_language("Level: ", "Nivel: ") + std::to_string(g.av_nivel),
                {font_02, kWhite, Align::Centre});
  }

 private:
  static void draw_rivals(Canvas& canvas, const Level& level) {
    // Three rivals take the row {200, 150} and stand at 200, 50 and -100. The list must not be
    // empty, or at() throws.
    const PortraitRow& row = kPortraitRows.at(level.rivals.size() - 1);
    double offset = row.first;
    for (std::size_t i = 0; i < level.rivals.size(); ++i) {
      // A card order needs an entry for every rival. Characters count from 1, frames from 0.
      const int personaje = level.card_order.empty() ? level.rivals[i].personaje : level.card_order[i];
      canvas.picture(Picture::spr_pers_aventura, personaje - 1, offset, 0);
      offset -= row.gap;
    }
  }
};

}  // namespace

void rm_av_titulos(Runtime& runtime) {
  runtime.spawn<obj_av_titulos>(0, 0);
  runtime.spawn<StartButton>(kButtons.x, kButtons.y, "obj_av_comenzar", Screen::rm_pista_aventura);
  runtime.spawn<obj_av_abandonar>(kButtons.x, kButtons.y);
}

}  // namespace brimwald
