/*
 * Holds the table of the sixteen racers and finds one by character number. A row's place is its
 * number less one, so moving a row changes who a stored `personaje` or `w_personaje` means. The
 * macros spell out a row's pictures and clips from two stems; the pictures must stay in the order
 * of the animation states, because `Racer::picture` indexes them by state.
 */
#include "race/roster.h"

namespace brimwald {
namespace {

// A racer's pictures and clips are named from two stems, as in spr_yaxt_run and sn_yax2a.
// clang-format off
#define PICTURES(stem)                                                                                           \
  {Picture::spr_##stem##_normal, Picture::spr_##stem##_walk, Picture::spr_##stem##_run, Picture::spr_##stem##_jump, \
   Picture::spr_##stem##_burn, Picture::spr_##stem##_down, Picture::spr_##stem##_win, Picture::spr_##stem##_electro}
// The same clip serves both languages.
#define ONE_TAKE(clip) Line{Clip::clip, Clip::clip}
// The English take has a 2 at the end of its name: `sn_dwe1a` gives `sn_dwe1a2` for English and
// `sn_dwe1a` for Spanish.
#define TWO_TAKES(clip) Line{Clip::clip##2, Clip::clip}
// Fills three members in a row: `selects`, `taunts` and `cry`. The third taunt and the cry have
// one take whatever TAKES is. A row may add `wins_with_select` after it, as Dwenlow's does.
#define VOICE(stem, TAKES)                       \
  {TAKES(sn_##stem##1a), TAKES(sn_##stem##1b)}, \
  {TAKES(sn_##stem##2a), TAKES(sn_##stem##2b), ONE_TAKE(sn_##stem##2c)}, Clip::sn_##stem##3a
// clang-format on

constexpr std::array<Racer, kRacers> kRoster = {{
    {"obj_yaxtel", "Yaxtel", "Yaxtel", PICTURES(yaxt), VOICE(yax, ONE_TAKE)},
    {"obj_borquin", "Borquin", "Borquin", PICTURES(borq), VOICE(bor, ONE_TAKE)},
    {"obj_pazmiro", "Pazmiro", "Pazmiro", PICTURES(pazm), VOICE(paz, ONE_TAKE)},
    {"obj_kadrim", "Kadrim", "Kadrim", PICTURES(kadr), VOICE(kad, ONE_TAKE)},
    {"obj_jovesto", "Jovesto", "Jovesto", PICTURES(jovesto), VOICE(jov, ONE_TAKE)},
    {"obj_rusmel", "Rusmel", "Rusmel", PICTURES(rusmel), VOICE(rus, ONE_TAKE)},
    {"obj_oquessa", "The Artist", "La Artista", PICTURES(oquessa), VOICE(oqu, ONE_TAKE)},
    {"obj_kelvaro", "Kelvaro", "Kelvaro", PICTURES(kel), VOICE(kel, ONE_TAKE)},
    {"obj_dwenlow", "Dwenlow", "Dwenlow", PICTURES(dwenlow), VOICE(dwe, TWO_TAKES), true},
    {"obj_harvosk", "Harvosk", "Harvosk", PICTURES(harvosk), VOICE(har, TWO_TAKES)},
    {"obj_isqueva", "Isqueva", "Isqueva", PICTURES(isqueva), VOICE(isq, ONE_TAKE)},
    {"obj_makundo", "Makundo", "Makundo", PICTURES(makundo), VOICE(mak, TWO_TAKES)},
    {"obj_urzella", "Urzella", "Urzella", PICTURES(urzella), VOICE(urz, TWO_TAKES)},
    {"obj_wendrix", "Wendrix", "Wendrix", PICTURES(wendrix), VOICE(wen, TWO_TAKES)},
    {"obj_samurai", "Samurai", "Samurai", PICTURES(samurai), VOICE(sam, TWO_TAKES)},
    {"obj_pimbaro", "Pimbaro", "Pimbaro", PICTURES(pimbaro), VOICE(pim, TWO_TAKES)},
}};

}  // namespace

std::span<const Racer, kRacers> roster() { return kRoster; }

const Racer* find_racer(int personaje) {
  // 1 gives the first row and 16 the last; 0 or 17 gives null, which callers must check for.
  return personaje >= 1 && personaje <= kRacers ? &kRoster[personaje - 1] : nullptr;
}

}  // namespace brimwald
