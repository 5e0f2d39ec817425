#include "tests/support/races.h"

#include <utility>

namespace brimwald {

void RaceEntry::start(Player& player) const {
  Global& global = player.global();
  if (screen == Screen::rm_pista) {
    global.dificultad = static_cast<Difficulty>(number);
  } else if (screen == Screen::rm_pista_aventura) {
    global.av_nivel = number;
  } else if (screen == Screen::rm_pista_desafio) {
    global.desafio = static_cast<ChallengeKind>((number - 1) / kChallengeBackgrounds + 1);
    global.d_bg = (number - 1) % kChallengeBackgrounds + 1;
  } else {
    global.cp_pa = number;
    global.modo_copa = kCups - (number - 1) / 4;
    global.cp_ronda = (number - 1) % 4 + 1;
    for (int slot = 0; slot < kSlots; ++slot) global.cp_datos[slot] = {.slot = slot, .personaje = slot + 1};
  }
  player.start_race(screen);
}

bool RaceEntry::won(const Player& player) const {
  const Global& global = player.global();
  if (screen == Screen::rm_pista) return global.w_personaje == global.personaje;
  if (screen == Screen::rm_cp_pista) return global.cp_datos[0].place == 1;
  return player.screen() == Screen::rm_av_resultados || player.screen() == Screen::rm_d_resultados;
}

std::vector<RaceEntry> all_races() {
  std::vector<RaceEntry> races;
  for (const auto& [screen, count] : {std::pair{Screen::rm_pista, 3}, std::pair{Screen::rm_pista_aventura, 33},
                                      std::pair{Screen::rm_pista_desafio, 24}, std::pair{Screen::rm_cp_pista, 24}}) {
    for (int number = 1; number <= count; ++number) races.push_back({screen, number});
  }
  return races;
}

}  // namespace brimwald
