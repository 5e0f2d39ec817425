/*
 * Ties each screen value to its printable name and to the function that fills a runtime with that
 * screen. Both public functions look up the same constant table through one search, so a name and
 * its builder stay together. Game hands build_screen to its runtime as a callback, which lets the
 * runtime open a screen without knowing the game's screens.
 */
#include <algorithm>
#include <array>

#include "app/game.h"
#include "modes/adventure/screens.h"
#include "modes/challenge/screens.h"
#include "modes/cup/screens.h"
#include "race/screens.h"
#include "shell/screens.h"

namespace brimwald {
namespace {

struct ScreenRow {
  Screen screen;
  std::string_view name;
  void (*build)(Runtime&);
};

// Keep one row for each Screen. A row too many does not compile, but a row too few does: the array
// is then padded with a row that has an empty name and a null builder.
constexpr std::array<ScreenRow, kScreenCount> kScreens = {{
    // Start-up and the main menu
    {Screen::rm_idioma, "rm_idioma", rm_idioma},
    {Screen::rm_intro, "rm_intro", rm_intro},
    {Screen::rm_inicio, "rm_inicio", rm_inicio},
    {Screen::rm_menu_principal, "rm_menu_principal", rm_menu_principal},

    // Setting up a race
    {Screen::rm_dificultad, "rm_dificultad", rm_dificultad},
    {Screen::rm_selec_personaje, "rm_selec_personaje", rm_selec_personaje},
    {Screen::rm_selec_pista, "rm_selec_pista", rm_selec_pista},
    {Screen::rm_explicacion, "rm_explicacion", rm_explicacion},

    // Dialogues
    {Screen::rm_primera_vez, "rm_primera_vez", rm_primera_vez},
    {Screen::rm_como_jugar, "rm_como_jugar", rm_como_jugar},

    // Information
    {Screen::rm_estadisticas, "rm_estadisticas", rm_estadisticas},
    {Screen::rm_mas, "rm_mas", rm_mas},
    {Screen::rm_bios, "rm_bios", rm_bios},
    {Screen::rm_creditos, "rm_creditos", rm_creditos},

    // Single race
    {Screen::rm_pista, "rm_pista", rm_pista},
    {Screen::rm_resultados, "rm_resultados", rm_resultados},

    // Adventure
    {Screen::rm_aventura, "rm_aventura", rm_aventura},
    {Screen::rm_selec_pers_av, "rm_selec_pers_av", rm_selec_pers_av},
    {Screen::rm_av_titulos, "rm_av_titulos", rm_av_titulos},
    {Screen::rm_pista_aventura, "rm_pista_aventura", rm_pista_aventura},
    {Screen::rm_av_resultados, "rm_av_resultados", rm_av_resultados},
    {Screen::rm_av_continue, "rm_av_continue", rm_av_continue},
    {Screen::rm_av_final, "rm_av_final", rm_av_final},

    // Challenges
    {Screen::rm_d_desafio, "rm_d_desafio", rm_d_desafio},
    {Screen::rm_d_bg, "rm_d_bg", rm_d_bg},
    {Screen::rm_d_explicacion, "rm_d_explicacion", rm_d_explicacion},
    {Screen::rm_pista_desafio, "rm_pista_desafio", rm_pista_desafio},
    {Screen::rm_d_resultados, "rm_d_resultados", rm_d_resultados},
    {Screen::rm_d_continue, "rm_d_continue", rm_d_continue},

    // Cups
    {Screen::rm_selec_copa, "rm_selec_copa", rm_selec_copa},
    {Screen::rm_cp_pista, "rm_cp_pista", rm_cp_pista},
    {Screen::rm_cp_res_parciales, "rm_cp_res_parciales", rm_cp_res_parciales},
    {Screen::rm_cp_res_final, "rm_cp_res_final", rm_cp_res_final},
}};

// Searches by value, so the order of the rows is free and the groups serve only the reader. The
// screen must have a row, because the result of the search is dereferenced at once.
const ScreenRow& row_of(Screen screen) {
  return *std::find_if(kScreens.begin(), kScreens.end(), [&](const ScreenRow& row) { return row.screen == screen; });
}

}  // namespace

std::string_view name_of(Screen screen) { return row_of(screen).name; }

// The signature has to match the callback that Game passes to its runtime.
void build_screen(Runtime& runtime, Screen screen) { row_of(screen).build(runtime); }

}  // namespace brimwald
