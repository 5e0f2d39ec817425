/*
 * Puts arbitrary bytes in front of a Player in two ways and throws std::runtime_error when the
 * game loses data or gets stuck. Progress bytes become the host's stored file: they are loaded,
 * shown on several screens, saved with one changed record and loaded again, and then both the
 * parsed records and the raw lines are compared. Dialogue bytes replace a text file, which is
 * tapped through under a step limit that grows with the input. Both work on the caller's player
 * and leave its host changed.
 */
#include "tests/support/hostile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "state/records.h"

namespace brimwald {
namespace {

// The views point into `text`, so its bytes must outlive them. A final newline adds no empty line:
// "a\n\n" gives "a" and "", and an empty text gives nothing. A carriage return stays part of its
// line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Shortens the caller's view past the marks it returns, so keeps_lines goes on with the text
// behind them.
std::string_view take_marks(std::string_view& text) {
  constexpr std::string_view kMark = "\xef\xbb\xbf";
  const std::string_view whole = text;
  while (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return whole.substr(0, whole.size() - text.size());
}

/// Whether `after` begins with the byte-order marks of `before`, and every line of `before` that does not mention `key`
/// stands in it too, in the same order.
bool keeps_lines(std::string_view before, std::string_view after, std::string_view key) {
  if (take_marks(before) != take_marks(after)) return false;
  const std::vector<std::string_view> kept = lines_of(after);
  auto next = kept.begin();
  for (const std::string_view line : lines_of(before)) {
    if (line.find(key) != std::string_view::npos) continue;
    // The search starts after the last match, so order and repeats count: two equal lines before
    // need two after.
    next = std::find(next, kept.end(), line);
    if (next == kept.end()) return false;
    ++next;
  }
  return true;
}

// Leaves out d_normal, the one record that try_progress_file changes itself.
bool same_records_but_d_normal(const Global& one, const Global& other) {
  return one.d_facil == other.d_facil && one.d_dificil == other.d_dificil && one.d_pts_av == other.d_pts_av &&
         one.d_ranking == other.d_ranking && one.copas_logradas == other.copas_logradas &&
         one.d_palomita == other.d_palomita;
}

/// The steps of every pause that the bytes may ask for, up to `enough`.
std::size_t pauses_in(std::string_view bytes, std::size_t enough) {
  // Counts "P:" wherever it stands, even outside a command, so the sum errs on the high side.
  // "P:12" adds 13 steps and a bare "P:" adds 1. The digit loop stops once `pause` reaches
  // `enough`, so a long row of digits can't overflow.
  std::size_t steps = 0;
  for (auto at = bytes.find("P:"); at != std::string_view::npos && steps < enough; at = bytes.find("P:", at + 1)) {
    std::size_t pause = 0;
    for (auto digit = at + 2;
         digit < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[digit])) && pause < enough; ++digit) {
      pause = pause * 10 + static_cast<std::size_t>(bytes[digit] - '0');
    }
    steps += pause + 1;
  }
  return std::min(steps, enough);
}

}  // namespace

std::vector<std::string> progress_file_seeds() {
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(BRIMWALD_PROGRESS_SEEDS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // With an empty folder, a loop over the seeds would pass without having tried anything.
  if (seeds.empty()) throw std::runtime_error("no progress files in " BRIMWALD_PROGRESS_SEEDS);
  return seeds;
}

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

  save_records(player.host, global, {{global.d_normal, 2850}}, [] { return true; });
  // A fresh Global, so that what is compared has come through the saved text and not from the
  // earlier load.
  Global again;
  load_records(player.host, again);
  if (again.d_normal != 2850 || !same_records_but_d_normal(again, global)) {
    throw std::runtime_error("a save has lost a record");
  }
  if (!keeps_lines(bytes, player.host.progress.text, "d_normal")) throw std::runtime_error("a save has lost a line");
}

void try_dialogue(Player& player, std::string_view bytes) {
  player.host.included["texts/como_jugar_eng.txt"] = std::string(bytes);
  player.open(Screen::rm_como_jugar);
  // No character or command may take longer than this, and the branch files and the pauses asked for come on top. A
  // dialogue that asks for longer pauses is played for a while, but not to its end.
  constexpr std::size_t kLongestPlay = 200'000;
  const std::size_t paused = pauses_in(bytes, kLongestPlay);
  // A dialogue of 1000 bytes without pauses may take 20000 + 150000 = 170000 steps.
  const std::size_t most_steps = 20000 + 150 * bytes.size() + paused;
  for (std::size_t step = 0; player.screen() == Screen::rm_como_jugar; ++step) {
    if (step > most_steps) throw std::runtime_error("the dialogue does not end");
    // pauses_in stops at kLongestPlay, so in this case most_steps is at least 220000 and this
    // return comes before the throw above.
    if (paused >= kLongestPlay && step > kLongestPlay) return;
    player.host.plays.clear();
    // The keys move the cursor of any question: Down on steps 0, 14, 28 and Right on 7, 21, 35.
    // The tap's own step takes them in.
    if (step % 7 == 0) player.input().press_key(step % 2 == 0 ? Key::Down : Key::Right);
    player.tap_anywhere();
  }
}

}  // namespace brimwald
