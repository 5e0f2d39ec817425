/*
 * Opens the main menu on a GameTest, taps its buttons by name and compares what follows: the
 * screen, the clips the host has recorded, the texts drawn and the fields of global(). The
 * fixture's open_menu sets the language, goes by way of the opening screen and then empties the
 * list of plays, so counts start from there. Old records and leftovers of earlier play are written
 * straight into global(), from where the menu must show or clear them.
 */
#include <set>

#include "content/glyphs.h"
#include "shell/settings.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MainMenu : public GameTest {
 protected:
  // Emptying host.plays comes last, so that times_played counts what the test itself taps and not
  // clips that opening the two screens may start.
  void open_menu(Language language = Language::English) {
    global().idioma = language;
    open(Screen::rm_inicio);
    open(Screen::rm_menu_principal);
    host.plays.clear();
  }
};

TEST_F(MainMenu, EachButtonLeadsItsWayWithItsLabelAndItsAnnouncer) {
  struct Case {
    const char* button;
    Screen to;
    std::array<int, 2> frames;
    // Indexed by language like the frames; empty for a button without an announcer, which skips
    // the check below.
    std::vector<Clip> announcers;
  };
  const std::vector<Case> cases = {
      {"obj_btn_unjugador", Screen::rm_dificultad, {4, 0}, {Clip::sn_b_single, Clip::sn_b_carrera}},
      {"obj_btn_aventura", Screen::rm_aventura, {5, 1}, {Clip::sn_b_adventure, Clip::sn_b_aventura}},
      {"obj_btn_copa", Screen::rm_selec_personaje, {6, 2}, {Clip::sn_b_cup, Clip::sn_b_copa}},
      {"obj_btn_desafio", Screen::rm_selec_personaje, {7, 3}, {Clip::sn_b_challenge, Clip::sn_b_desafio}},
      {"obj_btn_comojugar", Screen::rm_como_jugar, {7, 2}, {}},
      {"obj_btn_compartir", Screen::rm_menu_principal, {5, 0}, {}},
      {"obj_btn_estadisticas", Screen::rm_estadisticas, {6, 1}, {}},
      {"obj_btn_mas", Screen::rm_mas, {8, 3}, {}},
      {"obj_btn_salir", Screen::rm_menu_principal, {9, 4}, {}},
  };
  for (const Case& c : cases) {
    for (const int language : {0, 1}) {
      SCOPED_TRACE(c.button);
      open_menu(static_cast<Language>(language));
      EXPECT_EQ(find(c.button).frame, c.frames.at(language));
      tap(c.button);
      EXPECT_EQ(screen(), c.to);
      EXPECT_EQ(host.times_played(Clip::sn_seleccion), 1);
      EXPECT_TRUE(c.announcers.empty() || host.times_played(c.announcers.at(language)) == 1);
      // Compares addresses, so the button that ends the game must stay the last case and c must
      // stay a reference.
      EXPECT_EQ(host.ended, &c == &cases.back());
    }
  }
}

TEST_F(MainMenu, TheSingleRaceWaitsForTheFingerToLift) {
  open_menu();
  // Set once the menu is open, so that the None at the end can come only from the button.
  global().desafio = ChallengeKind::BigBoss;
  const Point at = middle_of("obj_btn_unjugador");
  input().press(1, at);
  run_steps(2);
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
  EXPECT_EQ(global().desafio, ChallengeKind::BigBoss);
  input().release(1, at);
  run_steps(1);
  EXPECT_EQ(screen(), Screen::rm_dificultad);
  EXPECT_EQ(global().desafio, ChallengeKind::None);
}

TEST_F(MainMenu, NothingOfAnAbandonedModeReachesTheNext) {
  Global& g = global();
  g.cp_ronda = g.av_puntos = g.av_vidas = g.av_nivel = 3;
  g.cp_datos.fill({5, 6, 7, 8, 9});
  open_menu();
  tap("obj_btn_copa");
  EXPECT_TRUE(g.modo_copa == 1 && g.cp_ronda == 0);
  for (int slot = 0; slot < kSlots; ++slot) {
    const CupColumn& c = g.cp_datos.at(slot);
    EXPECT_THAT((std::array{c.slot, c.personaje, c.place, c.points, c.total}), ElementsAre(slot, 0, 0, 0, 0));
  }

  g.personaje = 7;
  // Goes back without the opening screen, so it is the menu itself that has to clear the cup mode
  // and this racer.
  open(Screen::rm_menu_principal);
  EXPECT_TRUE(g.modo_copa == 0 && g.personaje == 0);
  tap("obj_btn_desafio");
  EXPECT_EQ(g.desafio, ChallengeKind::TimeTrial);

  open(Screen::rm_menu_principal);
  tap("obj_btn_aventura");
  EXPECT_TRUE(g.av_puntos == 0 && g.av_vidas == 0 && g.av_nivel == 0);
}

TEST_F(MainMenu, TaviSumsUpTheRecords) {
  struct Case {
    // Doubles, because a progress file may hold a negative, fractional or huge number, which loads
    // as it stands. The last two cases have such values: they add nothing to the ratio, and with
    // no title for the rank the label is the last text.
    double times, rank, challenges, medals;
    const char* ratio;
    const char* last_line;
  };
  for (const Case& c : {Case{0, 0, 0, 0, "0/100", "ROOKIE"}, Case{0, 1, 0, 1, "32/100", "NOVICE"},
                        Case{0, 2, 0, 2, "54/100", "AMATEUR"}, Case{2850, 3, 0, 0, "39/100", "PROFESSIONAL"},
                        Case{2850, 4, 1, 3, "100/100", "EXPERT"}, Case{-1, 2.5, 2, 4, "0/100", "Status:"},
                        Case{0, 1e300, 0.5, -1e300, "0/100", "Status:"}}) {
    Global& g = global();
    g.d_facil = g.d_normal = g.d_dificil = c.times;
    g.d_ranking = c.rank;
    g.d_palomita.fill(c.challenges);
    g.copas_logradas.fill(c.medals);
    open_menu();
    EXPECT_THAT(texts(), Contains(c.ratio));
    EXPECT_EQ(texts().back(), c.last_line);
  }
}

TEST_F(MainMenu, EveryFactComesUpAndFitsTheBubble) {
  constexpr Box kBubble{207, 134, 387, 294};
  for (const Language language : {Language::English, Language::Spanish}) {
    open_menu(language);
    std::set<std::string> seen;
    // Each opening picks a fact at random. If all are equally likely, a given one of the 38
    // Spanish facts escapes 400 openings with a chance of (37/38)^400, about 1 in 43,000.
    for (int opening = 0; opening < 400; ++opening) {
      open(Screen::rm_menu_principal);
      if (!seen.insert(global().datorandom).second) continue;
      SCOPED_TRACE(global().datorandom);
      const std::u32string fact = from_utf8(global().datorandom);
      EXPECT_GE(fact.size(), global().by_language(60U, 33U));
      EXPECT_LE(fact.size(), global().by_language(104U, 95U));
      for (const char32_t character : fact) EXPECT_GE(glyph_frame(character), 0);

      const auto& lines = runtime().draw_list().texts;
      // The loop leaves out the first three texts and the last two. Without this check a list of
      // four would put its start past its end.
      ASSERT_GT(lines.size(), 5U);
      for (auto line = lines.begin() + 3; line != lines.end() - 2; ++line) {
        const Box& area = line->area;
        // An area's right and bottom edges lie one past its last pixel: a line that ends at 387 is
        // tested at 386.
        EXPECT_TRUE(kBubble.contains({area.left, area.top}) && kBubble.contains({area.right - 1, area.bottom - 1}));
      }
      expect_texts_fit();
    }
    EXPECT_EQ(seen.size(), global().by_language(17U, 38U));
  }
}

// A failed copy says nothing; the host logs it.
TEST_F(MainMenu, SharingTellsOfTheCopyOnceItHasSucceededUnlessASheetSpeaks) {
  using Sharing = RecordingHost::Sharing;
  const auto notice_after = [&](Sharing sharing, Language language, bool copy_succeeds) {
    open_menu(language);
    const auto before = static_cast<std::ptrdiff_t>(texts().size());
    host.sharing = sharing;
    tap("obj_btn_compartir");
    EXPECT_EQ(static_cast<std::ptrdiff_t>(texts().size()) == before, sharing != Sharing::CopiedAtOnce);
    // Taken out before it runs, so that no used callback is left for the next call.
    if (host.finish_copy && copy_succeeds) std::exchange(host.finish_copy, nullptr)();
    run_steps(1);
    const auto after = texts();
    return std::vector(after.begin() + before, after.end());
  };
  EXPECT_THAT(notice_after(Sharing::OnSheet, Language::English, true), IsEmpty());
  EXPECT_THAT(host.shares, ElementsAre(settings::kStorePage));
  EXPECT_THAT(notice_after(Sharing::CopiedAtOnce, Language::Spanish, true),
              ElementsAre("Enlace copiado al portapapeles"));
  EXPECT_THAT(notice_after(Sharing::CopiedLater, Language::English, true), ElementsAre("Link copied to the clipboard"));
  EXPECT_THAT(notice_after(Sharing::CopiedLater, Language::English, false), IsEmpty());
}

}  // namespace
}  // namespace brimwald
