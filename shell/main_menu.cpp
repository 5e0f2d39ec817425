/*
 * Builds the main menu: a table of nine buttons, and Tavi, who shows the progress, a fact and the
 * status. Each row holds a button's place, its frames and the function to run, and a single class,
 * MenuButton, serves them all. The functions that start a mode first set the fields of Global that
 * later screens read, then call enter_mode. Single races and challenges count on rm_menu_principal
 * having cleared `modo_copa` when the menu opened.
 */
#include <algorithm>
#include <array>
#include <string>

#include "shell/screens.h"
#include "shell/settings.h"
#include "state/records.h"
#include "state/screens.h"

namespace brimwald {
namespace {

struct Rank {
  double number;
  // Not added up from rank to rank: only the stored rank's own value counts, so the last one is
  // the adventure's full 37.
  int ratio;  ///< Its share of the completion ratio.
  const char* english;
  const char* spanish;
};

constexpr std::array<Rank, 5> kRanks = {{
    {0, 0, "ROOKIE", "NOVATO"},
    {1, 20, "NOVICE", "PRINCIPIANTE"},
    {2, 30, "AMATEUR", "AMATEUR"},
    {3, 36, "PROFESSIONAL", "PROFESIONAL"},
    {4, 37, "EXPERT", "EXPERTO"},
}};

/// Null if the stored number is no rank.
const Rank* stored_rank(const Global& global) {
  for (const Rank& rank : kRanks) {
    if (rank.number == global.d_ranking) return &rank;
  }
  return nullptr;
}

/// Best times give up to 3, the adventure 37, the challenges 24 and the cups 36.
int completion_ratio(const Global& global) {
  // Only entries equal to 1 count as completed. Five of them, two best times, one medal of value 3
  // and rank number 2 give 5 + 2 + 6 + 30 = 43.
  int ratio = static_cast<int>(std::count(global.d_palomita.begin(), global.d_palomita.end(), 1));
  for (const double time : {global.d_facil, global.d_normal, global.d_dificil}) ratio += time > 0 ? 1 : 0;
  for (const double medal : global.copas_logradas) ratio += 2 * static_cast<int>(medal_of(medal));
  if (const Rank* rank = stored_rank(global)) ratio += rank->ratio;
  return ratio;
}

/// Tavi, the host, with the player's progress and a fact.
class obj_tavi_menu final : public Instance {
 public:
  void on_create() override {
    Global& g = global();
    runtime().reseed();
    // With no facts loaded the text stays empty, which keeps the index from being drawn for an
    // empty list. The argument is the last index, not the size.
    g.datorandom = g.dato.empty() ? "" : g.dato[random().integer(static_cast<int>(g.dato.size()) - 1)];
    g.progreso = completion_ratio(g);
    show(Picture::spr_tavi_menu);
  }

  void on_draw(Canvas& canvas) override {
    constexpr double kMiddle = 297;
    constexpr TextStyle kLabel{font_01, kWhite, Align::Centre};
    constexpr TextStyle kValue{font_01, {255, 210, 60}, Align::Centre};
    constexpr TextStyle kFact{.color = {43, 27, 23}, .align = Align::Centre, .wrap = 180, .spacing = 22};
    const Global& g = global();
    // Counted with the same font and wrap width as the drawing below, or the fact would sit off
    // centre.
    const auto fact_lines = Typesetter(runtime().atlas(), kFact.font).lines(g.datorandom, kFact.wrap).size();

    draw_self(canvas);
    canvas.text(kMiddle, 20, g.by_language("Completion ratio:", "Progreso total:"), kLabel);
    canvas.text(kMiddle, 44, std::to_string(g.progreso) + "/100", kValue);
    canvas.text(kMiddle, 101, g.by_language("Did you know...?", "¿Sabías que...?"), kLabel);
    // Centres the block on 213: three lines of 22 take up 66, so the text starts at 213 - 33 =
    // 180. `kFact` must keep a spacing, because it is dereferenced here.
    canvas.text(kMiddle, 213 - static_cast<double>(fact_lines) * *kFact.spacing / 2, g.datorandom, kFact);
    canvas.text(kMiddle, 320, g.by_language("Status:", "Tu estatus:"), kLabel);
    // A stored number that matches no rank leaves the status blank.
    if (const Rank* rank = stored_rank(g))
      canvas.text(kMiddle, 344, g.by_language(rank->english, rank->spanish), kValue);
  }
};

void enter_mode(Runtime& runtime, Clip english, Clip spanish, Screen screen) {
  runtime.play(runtime.global().by_language(english, spanish));
  runtime.go_to(screen);
}

void start_single_race(Runtime& runtime) {
  // Clears what an earlier challenge may have left, so that the choice of racer leads on to the
  // choice of track.
  runtime.global().desafio = ChallengeKind::None;
  enter_mode(runtime, Clip::sn_b_single, Clip::sn_b_carrera, Screen::rm_dificultad);
}

void start_adventure(Runtime& runtime) {
  Global& g = runtime.global();
  g.av_puntos = g.av_vidas = g.av_nivel = 0;
  enter_mode(runtime, Clip::sn_b_adventure, Clip::sn_b_aventura, Screen::rm_aventura);
}

void start_cup(Runtime& runtime) {
  Global& g = runtime.global();
  g.modo_copa = 1;
  g.cp_ronda = 0;
  // Assigning a whole new entry puts its other fields back to their defaults, so nothing of an
  // earlier cup remains.
  for (int slot = 0; slot < kSlots; ++slot) g.cp_datos[slot] = {.slot = slot};
  enter_mode(runtime, Clip::sn_b_cup, Clip::sn_b_copa, Screen::rm_selec_personaje);
}

void start_challenge(Runtime& runtime) {
  // Any kind but None makes the choice of racer lead on to the challenge screen.
  runtime.global().desafio = ChallengeKind::TimeTrial;
  enter_mode(runtime, Clip::sn_b_challenge, Clip::sn_b_desafio, Screen::rm_selec_personaje);
}

/// A share sheet speaks for itself; without one the player is told once the link is on the clipboard.
void share(Runtime& runtime) {
  // The callback owns its copy of the text, since it may run after this function has returned. It
  // holds the runtime by reference, so the runtime must outlive it.
  std::string copied = runtime.global().by_language("Link copied to the clipboard", "Enlace copiado al portapapeles");
  runtime.host().share_link(settings::kStorePage,
                            [&runtime, copied = std::move(copied)] { runtime.show_notice(copied); });
}

struct ButtonRow {
  const char* kind;
  Point at;
  Picture picture;
  int english_frame;
  int spanish_frame;
  void (*action)(Runtime&);
  Touch acts_on = Touch::Pressed;
};

// The screen is a template argument, so each use is a plain function that fits the table's pointer
// type, which a capturing lambda would not.
template <Screen screen>
void open(Runtime& runtime) {
  runtime.go_to(screen);
}

void quit(Runtime& runtime) { runtime.host().end_application(); }

// The English frame is the Spanish one plus 4 on spr_btn_modos and plus 5 on spr_btn_menu. Only
// the single race waits for the release.
constexpr std::array<ButtonRow, 9> kButtons = {{
    {"obj_btn_unjugador", {412, 8}, Picture::spr_btn_modos, 4, 0, start_single_race, Touch::Released},
    {"obj_btn_aventura", {605, 8}, Picture::spr_btn_modos, 5, 1, start_adventure},
    {"obj_btn_copa", {412, 197}, Picture::spr_btn_modos, 6, 2, start_cup},
    {"obj_btn_desafio", {605, 197}, Picture::spr_btn_modos, 7, 3, start_challenge},
    {"obj_btn_comojugar", {189, 397}, Picture::spr_btn_menu, 7, 2, open<Screen::rm_como_jugar>},
    {"obj_btn_estadisticas", {311, 397}, Picture::spr_btn_menu, 6, 1, open<Screen::rm_estadisticas>},
    {"obj_btn_compartir", {433, 397}, Picture::spr_btn_menu, 5, 0, share},
    {"obj_btn_mas", {555, 397}, Picture::spr_btn_menu, 8, 3, open<Screen::rm_mas>},
    {"obj_btn_salir", {677, 397}, Picture::spr_btn_menu, 9, 4, quit},
}};

class MenuButton final : public Instance {
 public:
  explicit MenuButton(const ButtonRow& row) : row_(row) {}

  std::string_view kind() const override { return row_.kind; }
  void on_create() override { show(row_.picture, global().by_language(row_.english_frame, row_.spanish_frame)); }
  void on_press() override { act_on(Touch::Pressed); }
  void on_release() override { act_on(Touch::Released); }

 private:
  void act_on(Touch touch) {
    // Both touch events arrive here, and this lets through just the one the row asks for, so a
    // press and its release run the action once.
    if (touch != row_.acts_on) return;
    play(Clip::sn_seleccion);
    row_.action(runtime());
  }

  // A reference, so the row must outlive the button; those of the constant table do.
  const ButtonRow& row_;
};

}  // namespace

void rm_menu_principal(Runtime& runtime) {
  // Wipes the racer and the cup mode of the last game, whichever way the player came back.
  runtime.global().personaje = 0;
  runtime.global().modo_copa = 0;
  runtime.layers[0].picture = Picture::spr_fondo_menu;
  runtime.spawn<obj_tavi_menu>(0, 0);
  for (const ButtonRow& row : kButtons) runtime.spawn<MenuButton>(row.at.x, row.at.y, row);
}

}  // namespace brimwald
