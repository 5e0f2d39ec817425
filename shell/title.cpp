#include <array>
#include <cmath>
#include <sstream>

#include "race/roster.h"
#include "race/scenery.h"
#include "shell/pulse.h"
#include "shell/screens.h"
#include "state/screens.h"

namespace brimwald {
namespace {

/// A file of facts ("hechos") holds one a line.
void load_facts(Host& host, Global& global, std::string_view file) {
  std::istringstream lines(host.read_included(file).value_or(""));
  global.dato.clear();
  for (std::string fact; std::getline(lines, fact);) global.dato.push_back(fact);
}

void scr_cargar_hechos_eng(Host& host, Global& global) { load_facts(host, global, "texts/hechos_eng.txt"); }
void scr_cargar_hechos(Host& host, Global& global) { load_facts(host, global, "texts/hechos.txt"); }

/// The blinking prompt that starts the game.
class obj_iniciar_juego final : public Instance {
 public:
  void on_create() override {
    Global& g = global();
    g.by_language(scr_cargar_hechos_eng, scr_cargar_hechos)(host(), g);
    g.modo_copa = 0;
    g.desafio = ChallengeKind::None;
    g.d_bg = 0;
    show(Picture::spr_iniciar, g.by_language(0, 1));
  }

  void on_begin_step() override { alpha = blink_.step(); }

  void on_press_anywhere() override {
    host().play(Clip::sn_menus, 10, Repeat::Loop);
    host().set_volume(Clip::sn_intro, 0.3);  // Its last chord may still be ringing.
    go_to(Screen::rm_primera_vez);
  }

 private:
  Pulse blink_;
};

/// The title's picture: the logo over a pack of racers who jostle for the lead while the scenery flies by.
class obj_titulo final : public Instance {
 public:
  void on_step() override {
    ++steps_;
    for (std::size_t i = 0; i < kLayerSpeeds.size(); ++i) runtime().layers[i].x -= kLayerSpeeds[i];
  }

  void on_draw(Canvas& canvas) override {
    canvas.picture(Picture::spr_titulo, 0, 0, 0);
    for (const auto& [personaje, feet] : kPack) {
      const double middle = feet.x + std::round(14 * std::sin(steps_ / 9.0 + personaje * 2));
      const Picture running = find_racer(personaje)->picture(Animation::Running);
      canvas.picture(Picture::spr_sombra, 0, middle, feet.y, kSmaller);
      canvas.picture(running, steps_ + personaje, middle - 125 * kScale, feet.y - 215 * kScale, kSmaller);
    }
  }

 private:
  struct Runner {
    int personaje;
    Point feet;
  };

  static constexpr double kScale = 0.9;  ///< Keeps their hats clear of the logo.
  static constexpr Look kSmaller{.xscale = kScale, .yscale = kScale};
  static constexpr std::array<double, 3> kLayerSpeeds = {1, 3, 26};
  /// From the far lane to the near one.
  static constexpr std::array<Runner, 6> kPack = {
      {{3, {92, 398}}, {5, {700, 398}}, {2, {334, 424}}, {7, {462, 424}}, {1, {208, 428}}, {8, {584, 428}}}};

  int steps_ = 0;
};

}  // namespace

void rm_inicio(Runtime& runtime) {
  show_scenery(runtime, Scenery::NewSpain);
  runtime.spawn<obj_titulo>(0, 0);
  runtime.spawn<obj_iniciar_juego>(400, 424);
}

}  // namespace brimwald
