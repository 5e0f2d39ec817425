#pragma once

#include <cstdint>

namespace brimwald {

/// app/screens.cpp says what builds each.
enum class Screen : std::uint8_t {
  rm_idioma,           ///< Language choice.
  rm_intro,            ///< Cut-scene.
  rm_inicio,           ///< Title.
  rm_primera_vez,      ///< Welcome.
  rm_menu_principal,   ///< Main menu.
  rm_como_jugar,       ///< How to play.
  rm_estadisticas,     ///< Statistics.
  rm_mas,              ///< Further links.
  rm_bios,             ///< Biographies.
  rm_creditos,         ///< Credits.
  rm_dificultad,       ///< Difficulty.
  rm_selec_personaje,  ///< Racer choice.
  rm_selec_pista,      ///< Track choice.
  rm_explicacion,      ///< Controls.
  rm_pista,            ///< Single race.
  rm_resultados,       ///< Its results.

  rm_aventura,        ///< The adventure's story.
  rm_selec_pers_av,   ///< Its racer choice.
  rm_av_titulos,      ///< Level card.
  rm_pista_aventura,  ///< Race.
  rm_av_resultados,   ///< Won.
  rm_av_continue,     ///< Lost.
  rm_av_final,        ///< Final score.

  rm_d_desafio,      ///< The kind of challenge.
  rm_d_bg,           ///< Its background.
  rm_d_explicacion,  ///< Goal.
  rm_pista_desafio,  ///< Race.
  rm_d_resultados,   ///< Won.
  rm_d_continue,     ///< Lost.

  rm_selec_copa,        ///< Cup choice.
  rm_cp_pista,          ///< Race.
  rm_cp_res_parciales,  ///< Standings.
  rm_cp_res_final,      ///< Trophy and podium.
};

constexpr int kScreenCount = static_cast<int>(Screen::rm_cp_res_final) + 1;

}  // namespace brimwald
