/*
 * Ends a cup in two stages on one screen: the trophy or a consolation, then the podium.
 * `on_create` turns the player's final place into a medal, saves it and sets the alarm that
 * switches to the podium. It relies on the standings screen, which has set `lugar_jugador` and
 * left `cp_datos` ranked after the last race.
 */
#include <string>

#include "modes/cup/cups.h"
#include "modes/cup/screens.h"
#include "platform/runtime/widgets.h"
#include "race/roster.h"
#include "shell/buttons.h"
#include "state/records.h"

namespace brimwald {
namespace {

// Lies above the three scenery layers, 0 to 2, which take the backdrop's offsets.
constexpr int kPodiumLayer = 3;
constexpr int kPodiumHaptic = 38;

// The metals carry their own spaces, because English puts them before the cup's name and Spanish
// after it: "Golden " + "Hat", but "Sombrero" + " de Oro".
struct Award {
  Line voice;
  const char* english_metal = "";
  const char* spanish_metal = "";
  Color color = kWhite;
};

/// By medal.
constexpr std::array<Award, 4> kAwards = {{
    {{Clip::sn_a_suerte_nexttime, Clip::sn_a_suerte_proxima}},
    {{Clip::sn_a_copa_bronze, Clip::sn_a_copa_bronce}, "Bronze ", " de Bronce", {255, 160, 64}},
    {{Clip::sn_a_copa_silver, Clip::sn_a_copa_plata}, "Silver ", " de Plata", {192, 192, 192}},
    {{Clip::sn_a_copa_golden, Clip::sn_a_copa_oro}, "Golden ", " de Oro", kYellow},
}};

// `column` is an index into the ranked standings, so 0 is the winner of the cup and 7 the last.
struct PodiumSpot {
  int column;
  Picture picture;
  Point at;
};

/// From back to front.
constexpr std::array<PodiumSpot, kSlots> kPodium = {{
    {0, Picture::spr_winpodium, {260, 15}},
    {1, Picture::spr_winpodium, {105, 65}},
    {2, Picture::spr_winpodium, {415, 77}},
    {7, Picture::spr_losepodium, {480, 196}},
    {6, Picture::spr_losepodium, {370, 196}},
    {5, Picture::spr_losepodium, {260, 196}},
    {4, Picture::spr_losepodium, {150, 196}},
    {3, Picture::spr_losepodium, {40, 196}},
}};

/// The end of a cup: three seconds of the trophy, then the podium.
class obj_cp_resultados final : public Instance {
 public:
  void on_create() override {
    // The room gives this layer its picture from the start, so it has to be invisible until the
    // alarm.
    runtime().layers[kPodiumLayer].alpha = 0;
    const int standing = global().lugar_jugador;
    // Places 1, 2 and 3 give medals 3, 2 and 1. Any other place leaves `cp_aux` at 0 and `trofeo`
    // empty, which the rest of the class takes as no medal.
    if (standing >= 1 && standing <= 3) {
      cp_aux = 4 - standing;
      // The frames go by metal, bronze first, with six cups in each. Silver in the cup with entry
      // 1 is 6 * (2 - 1) + 1, frame 7.
      trofeo =
          spawn<Prop>(310, 38, "obj_trofeo_grande", Picture::spr_trofeo_grande, kCups * (cp_aux - 1) + cup().entry());
    }
    play(kAwards.at(cp_aux).voice.in(global().idioma), 1);
    set_alarm(0, 36);
    // Must follow the spawning of the trophy, since `save_medal` does nothing while `trofeo` is
    // empty.
    save_medal();
    load_podium_ahead();
  }

  void on_alarm(int /*alarm*/) override {
    etapa = Stage::Podium;
    runtime().layers[kPodiumLayer].alpha = 1;
    if (trofeo) trofeo->destroy();
    play(Clip::sn_premiacion);
    host().haptic(kPodiumHaptic);
    const PodiumBackdrop& backdrop = cup().podium;
    show_scenery(runtime(), backdrop.scenery);
    // Set after `show_scenery`, so that the podium's own offsets are the ones that stand. The
    // podium layer is not moved.
    for (std::size_t i = 0; i < backdrop.offsets.size(); ++i) runtime().layers[i].x = backdrop.offsets[i];
  }

  void on_draw(Canvas& canvas) override {
    if (etapa == Stage::Podium) {
      draw_podium(canvas);
      return;
    }
    canvas.picture(Picture::spr_cp_placa, cp_aux, 190, 308);
    if (trofeo) {
      draw_trophy_name(canvas);
    } else {
      draw_consolation(canvas);
    }
  }

  void on_room_end() override { play(Clip::sn_menus); }

 private:
  enum class Stage { Trophy = 1, Podium = 2 };

  const Cup& cup() const { return current_cup(global()); }

  void save_medal() const {
    const double& best = global().copas_logradas.at(cup().entry());
    // The condition holds only for a better medal than the one on record: silver, 2, beats bronze,
    // 1, but leaves gold, 3, alone.
    if (trofeo) save_records(host(), global(), {{best, static_cast<double>(cp_aux)}}, [&] { return best < cp_aux; });
  }

  // Asked for while the trophy is on show, so that loading can use that time instead of holding up
  // the podium.
  void load_podium_ahead() const {
    for (const Picture picture : scenery_set(cup().podium.scenery).layers) runtime().load_ahead(picture);
    for (const Picture picture : {Picture::bg_cp_podio, Picture::spr_winpodium, Picture::spr_losepodium}) {
      runtime().load_ahead(picture);
    }
  }

  void draw_trophy_name(Canvas& canvas) const {
    const Global& g = global();
    const Award& award = kAwards.at(cp_aux);
    const std::string name = cup().name(g);
    canvas.text(285, 330, g.by_language("You have got a Trophy!", "Has ganado un Trofeo!"), {font_01, kWhite});
    canvas.text(g.by_language(240, 230), 360, g.by_language(award.english_metal + name, name + award.spanish_metal),
                {font_02, award.color});
  }

  // The player's racer has the spotlight to itself.
  void draw_consolation(Canvas& canvas) const {
    // Characters count from 1 and frames from 0.
    canvas.picture(Picture::spr_losepodium, global().personaje - 1, 218, -51, {.xscale = 1.3, .yscale = 1.3});
    canvas.text(285, 330, global().by_language("Good luck next time...", "Suerte la proxima vez..."),
                {font_01, kWhite});
  }

  void draw_podium(Canvas& canvas) const {
    for (const PodiumSpot& spot : kPodium) {
      canvas.picture(spot.picture, global().cp_datos.at(spot.column).personaje - 1, spot.at.x, spot.at.y);
    }
  }

  Stage etapa = Stage::Trophy;
  int cp_aux = 0;  ///< The medal won, from 0 for none to 3 for gold.
  Ref<Instance> trofeo;
};

}  // namespace

void rm_cp_res_final(Runtime& runtime) {
  runtime.layers[0].picture = Picture::bg_cp_escenario;
  runtime.layers[kPodiumLayer].picture = Picture::bg_cp_podio;
  runtime.spawn<obj_cp_resultados>(0, 0);
  runtime.spawn<obj_btn_atras>(8, 408);
}

}  // namespace brimwald
