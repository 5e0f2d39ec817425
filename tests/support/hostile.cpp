#include "tests/support/hostile.h"

#include <stdexcept>

#include "state/records.h"

namespace brimwald {

void try_progress_file(Player& player, std::string_view bytes) {
  Global& global = player.global();
  player.host.plays.clear();
  player.host.progress = {StoredFile::Status::Read, std::string(bytes)};
  load_records(player.host, global);
  global.desafio = ChallengeKind::BigBoss;
  for (const Screen screen : {Screen::rm_menu_principal, Screen::rm_estadisticas, Screen::rm_selec_personaje,
                              Screen::rm_d_bg, Screen::rm_selec_copa}) {
    player.open(screen);
  }

  save_records(player.host, global, {{global.d_normal, 2850}});
  Global again;
  load_records(player.host, again);
  if (again.d_normal != 2850 || again.d_facil != global.d_facil || again.d_pts_av != global.d_pts_av ||
      again.copas_logradas != global.copas_logradas || again.d_palomita != global.d_palomita) {
    throw std::runtime_error("a save has lost a record");
  }
}

void try_dialogue(Player& player, std::string_view bytes) {
  player.host.included["texts/como_jugar_eng.txt"] = std::string(bytes);
  player.open(Screen::rm_como_jugar);
  // No character or command may take longer than this, and the branch files come on top.
  const std::size_t most_steps = 20000 + 150 * bytes.size();
  for (std::size_t step = 0; player.screen() == Screen::rm_como_jugar; ++step) {
    if (step > most_steps) throw std::runtime_error("the dialogue does not end");
    player.host.plays.clear();
    if (step % 7 == 0) player.input().press_key(step % 2 == 0 ? Key::Down : Key::Right);
    player.tap_anywhere();
  }
}

}  // namespace brimwald
