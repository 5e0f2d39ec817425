#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/runtime/text.h"

namespace brimwald {

class Instance;
class RacerBody;
class RacerCharacter;

enum class Language { English = 0, Spanish = 1 };
enum class Difficulty { None = 0, Easy = 1, Normal = 2, Hard = 3 };
enum class ChallengeKind { None = 0, TimeTrial = 1, InvisibleRival = 2, BigBoss = 3 };

constexpr int kSlots = 8;
constexpr int kCups = 6;
constexpr int kChallengeBackgrounds = 8;
constexpr int kChallenges = 3 * kChallengeBackgrounds;

/// One racer's column of the cup standings table.
struct CupColumn {
  int slot = 0;       ///< 0 is the human.
  int personaje = 0;  ///< Character number.
  int place = 0;      ///< In the last race.
  int points = 0;     ///< Of the last race.
  int total = 0;
};

/// All that outlives a screen.
struct Global {
  Language idioma = Language::English;

  template <class T>
  T by_language(T english, T spanish) const {
    return idioma == Language::English ? english : spanish;
  }

  // The shell.
  std::vector<std::string> dato;  ///< The "Did you know...?" facts of the language.
  std::string datorandom;         ///< The one on show.
  int progreso = 0;               ///< Completion ratio, 0 to 100.
  std::string bannerId;
  std::string interId;
  Font fnt_textbox;

  // What the set-up screens have chosen.
  Difficulty dificultad = Difficulty::Easy;
  int personaje = 8;     ///< The player's racer, 1 to 16; 0 on the main menu.
  int pista_single = 1;  ///< The single race's track, 1 to 11.

  // The race. Slot 0 is the human's.
  std::array<Ref<RacerBody>, kSlots> ins_rival;
  std::array<Ref<RacerCharacter>, kSlots> ins_sprite_rival;
  Ref<Instance> power_ball;  ///< The ball that computer racers jump for.
  Ref<Instance> ins_meta;    ///< The finish banner.
  int w_minutos = 0;         ///< The race clock: minutes, seconds, and steps within the second.
  int w_segundos = 0;
  int w_frames = 0;
  int w_personaje = 0;                        ///< The winner's character number.
  Difficulty recordnuevo = Difficulty::None;  ///< The difficulty whose best time has just been beaten.

  // The adventure.
  int av_nivel = 0;          ///< Level, 1 to 33; 34 once the last is won.
  int av_vidas = 0;          ///< Lives.
  int av_oportunidades = 0;  ///< Races lost.
  int av_puntos = 0;         ///< Score.
  int av_pc = 0;             ///< Life points of the last level won.
  int av_bonus = 0;          ///< Its perfect points.

  // The challenges.
  ChallengeKind desafio = ChallengeKind::None;
  int d_bg = 0;  ///< Background, 1 to 8.

  // The cups.
  int modo_copa = 0;      ///< The cup being run, 1 to 6; also 1 on the way to the cup choice, and 0 outside the mode.
  int cp_ronda = 0;       ///< Round, 1 to 4.
  int cp_pa = 0;          ///< Race number, 1 to 24.
  int lugar_jugador = 0;  ///< The human's place in the standings.
  std::array<CupColumn, kSlots> cp_datos;

  // The records, which only records.h changes. They are loaded as they stand, so each may hold any finite number.
  double d_facil = 0;  ///< Best single-race times on easy, normal and hard, in hundredths of a second; 0 for none.
  double d_normal = 0;
  double d_dificil = 0;
  double d_pts_av = 0;                           ///< Best adventure score.
  double d_ranking = 0;                          ///< Its rank, 0 to 4.
  std::array<double, kCups> copas_logradas{};    ///< Best medal, 0 to 3, at index 6 - cup.
  std::array<double, kChallenges> d_palomita{};  ///< 1 at index challenge - 1 when it is done ("tick mark").
  bool records_unread = false;                   ///< The file was there at the start, but could not be read.
};

}  // namespace brimwald
