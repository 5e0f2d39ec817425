/*
 * Walks through the statistics, further links, biographies and credits screens and the
 * advertisements laid over them. Each test opens a screen, taps or runs steps, and reads back the
 * texts, pictures, links, sounds and log lines. The layout helpers measure each drawn line against
 * boxes where text may stand, so that a longer translation or a missing glyph fails here. The
 * biographies open beneath a full-screen advertisement, which has to be tapped away before their
 * pages can be leafed through.
 */
#include <algorithm>

#include "content/glyphs.h"
#include "shell/advertisements.h"
#include "tests/support/game_test.h"

namespace brimwald {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kEvent = "Social async event...";

class Information : public GameTest {
 protected:
  const std::vector<TextLine>& lines() const { return runtime().draw_list().texts; }

  /// Past the full-screen advertisement, on page 1.
  void open_biographies() {
    open(Screen::rm_bios);
    // The advertisement needs a step before it can take the tap; that tap closes it and leaves the
    // page as it was.
    run_steps(1);
    tap_anywhere();
  }

  /// There are `count` lines, each within one of the places and with all its glyphs.
  void expect_lines(std::size_t count, std::initializer_list<Box> places) const {
    EXPECT_EQ(lines().size(), count);
    expect_texts_fit();
    for (const TextLine& line : lines()) expect_line_within(line, places);
  }

  static void expect_line_within(const TextLine& line, std::initializer_list<Box> places) {
    const auto holds = [&](const Box& place) {
      // With the top left and bottom right corners inside the same box, the whole line is inside.
      return place.contains({line.area.left, line.area.top}) && place.contains({line.area.right, line.area.bottom});
    };
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), holds)) << line.text;
    // A negative frame means that the font has no picture for the character.
    for (const char32_t character : from_utf8(line.text)) EXPECT_GE(glyph_frame(character), 0) << line.text;
    EXPECT_EQ(line.text.find_first_of("{|"), std::string::npos) << line.text;
  }

  void expect_back_at_the_menu() const {
    EXPECT_EQ(screen(), Screen::rm_menu_principal);
    EXPECT_FALSE(host.is_playing(Clip::sn_rock));
    EXPECT_THAT(host.plays, Contains(RecordingHost::Play{Clip::sn_menus, 1, Repeat::Loop}));
    EXPECT_TRUE(host.is_playing(Clip::sn_menus));
  }
};

TEST_F(Information, StatisticsShowEachRecordBesideItsLabel) {
  // The last two values are outside the levels 0 to 3 and must be shown like level 0.
  global().copas_logradas = {3, 0, 1, 2, 7, -1e300};
  global().d_pts_av = 4250;
  global().d_facil = 1500;
  global().d_dificil = 7342;
  open(Screen::rm_estadisticas);
  // Times are in hundredths and printed without leading zeros: 7342 is 73.42 seconds, so 1:13:42.
  // The middle one was never set and reads as zero.
  EXPECT_THAT(texts(), ElementsAre("Cups", "Current Rank:", "Best adventure:", "4250 pts.", "Single Race",
                                   "Easy:", "0:15:0", "Medium:", "0:0:0", "Hard:", "1:13:42"));
  double left = 0;  // The easiest cup stands first.
  // A frame is 6 times the level plus the cup's position: level 3 at position 0 gives 18, level 2
  // at position 3 gives 15, and the out-of-range level at position 5 gives 5.
  for (const auto& [kind, frame] : {std::pair{"obj_carrillera_est", 18},
                                    {"obj_sombrero_est", 1},
                                    {"obj_panuelo_est", 8},
                                    {"obj_estandarte_est", 15},
                                    {"obj_aguila_est", 4},
                                    {"obj_penacho_est", 5}}) {
    EXPECT_EQ(find(kind).frame, frame) << kind;
    EXPECT_GT(find(kind).x, left) << kind;
    left = find(kind).x;
  }
}

TEST_F(Information, PicturesAndTextsAreInThePlayersLanguage) {
  struct Case {
    Screen on;
    const char* kind;
    int english, spanish;
  };
  for (const Language language : {Language::English, Language::Spanish}) {
    global().idioma = language;
    for (const Case& c :
         {Case{Screen::rm_estadisticas, "obj_estadisticas", 4, 5}, Case{Screen::rm_mas, "obj_btn_sitioweb", 5, 0},
          Case{Screen::rm_mas, "obj_btn_bios", 6, 1}, Case{Screen::rm_mas, "obj_btn_creditos", 7, 2},
          Case{Screen::rm_mas, "obj_btn_valora", 9, 4}}) {
      open(c.on);
      EXPECT_EQ(find(c.kind).frame, global().by_language(c.english, c.spanish)) << c.kind;
    }
    // Relies on the loop above ending on the screen for further links, where this line stands.
    EXPECT_THAT(texts(), Contains(global().by_language("Thanks for playing!", "¡Gracias por jugar!")));
    open_biographies();
    EXPECT_THAT(texts().at(1), testing::HasSubstr(global().by_language("dancer", "danzante")));
  }
}

TEST_F(Information, TheBadgeIsTheRankThatTheAdventureAwards) {
  // Each threshold belongs to the higher rank: 1999 is still badge 0 and 2000 is badge 1. Beyond
  // 6000 the badge stays at 4, however large the score.
  for (const auto& [score, badge] :
       {std::pair{1999.0, 0}, {2000, 1}, {3999, 1}, {4000, 2}, {5000, 3}, {6000, 4}, {1e300, 4}}) {
    global().d_pts_av = score;
    open(Screen::rm_estadisticas);
    EXPECT_EQ(drawn(Picture::spr_ranks).at(0).frame, badge) << score;
  }
}

TEST_F(Information, FurtherLinksLeadWhereTheySay) {
  open(Screen::rm_mas);
  EXPECT_THAT(texts(), IsSupersetOf({settings::kMaker, settings::kContactEmail, settings::kContactSocial}));
  tap("obj_btn_sitioweb");
  tap("obj_btn_valora");
  // The two links differ in how they open: the web site asks for a new resizable window, the store
  // page passes neither target nor options.
  EXPECT_THAT(host.links, ElementsAre(testing::FieldsAre(settings::kWebSite, "_blank", "resizable=1"),
                                      testing::FieldsAre(settings::kStorePage, "", "")));
  for (const auto& [button, to] : {std::pair{"obj_btn_bios", Screen::rm_bios},
                                   {"obj_btn_creditos", Screen::rm_creditos},
                                   {"obj_btn_atras", Screen::rm_menu_principal}}) {
    // Reopened each time, since the button before has left this screen.
    open(Screen::rm_mas);
    tap(button);
    EXPECT_EQ(screen(), to);
  }
}

TEST_F(Information, FiveTapsLeafThroughTheBiographies) {
  open_biographies();
  int page = 0;
  for (const auto& [upper, lower] : {std::pair{"YAXTEL", "BORQUIN"},
                                     {"PAZMIRO", "KADRIM"},
                                     {"JOVESTO", "RUSMEL"},
                                     {"KELVARO", "THE RULES"},
                                     {"THE ARTIST", "THE MASTERPIECES"}}) {
    // The picture's frame counts from 0 and the printed page from 1, so the increment sits between
    // the two checks: frame 0 goes with 1/5.
    EXPECT_EQ(drawn(Picture::spr_bios_fotos).at(0).frame, page++);
    EXPECT_THAT(texts().at(0), testing::EndsWith(std::to_string(page) + "/5"));
    EXPECT_THAT(texts().at(1), testing::StartsWith(upper));
    EXPECT_THAT(texts().at(8), testing::StartsWith(lower));
    tap_anywhere();
  }
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
}

TEST_F(Information, CreditsRollThenShowTheGroupPictureAndReturn) {
  const auto opacity = [&] { return drawn(Picture::spr_creditos_fondo).at(0).look.alpha; };
  host.playing = {Clip::sn_menus};
  open(Screen::rm_creditos);
  EXPECT_THAT(host.playing, ElementsAre(Clip::sn_rock));
  // Counted from the opening, step 1149 still shows the last line and step 1150 shows none.
  run_steps(1149);
  EXPECT_THAT(texts(), Contains("Thank you for running with us!"));
  run_steps(1);
  EXPECT_THAT(texts(), IsEmpty());
  run_steps(2);
  // The picture gains 0.1 a step from step 1152 on, so it stands at 0.9 eight steps later.
  EXPECT_EQ(opacity(), 0.1);
  run_steps(8);
  EXPECT_EQ(opacity(), 0.9);
  // Full opacity is held to step 1207, and the next step returns to the menu.
  run_steps(47);
  EXPECT_EQ(opacity(), 1);
  run_steps(1);
  expect_back_at_the_menu();
}

TEST_F(Information, ATapEndsTheCreditsDuringTheRollOrTheFade) {
  // No steps is the start of the roll; 1155 is inside the fade, at opacity 0.4.
  for (const int steps : {0, 1155}) {
    open(Screen::rm_creditos);
    run_steps(steps);
    tap_anywhere();
    expect_back_at_the_menu();
  }
}

TEST_F(Information, EveryTextFitsItsPlaceAndHasAllItsGlyphs) {
  global().d_pts_av = 12000;
  // Wide values, to try the width of the columns: 59992 prints as 9:59:92.
  global().d_facil = global().d_normal = global().d_dificil = 59992;
  for (const Language language : {Language::English, Language::Spanish}) {
    global().idioma = language;
    open(Screen::rm_estadisticas);
    expect_lines(11, {{33, 166, 137, 210}, {176, 252, 432, 390}, {472, 252, 768, 390}});
    open(Screen::rm_mas);
    expect_lines(7, {{40, 44, 356, 384}, {40, 116, 505, 150}});  // Only one line passes between the stamp and Tavi.
    open_biographies();
    for (int page = 1; page <= 5; ++page) {
      expect_lines(15, {{322, 20, 766, 420}, {322, 400, 738, 450}});  // The last line stops short of the arrow.
      tap_anywhere();
    }
  }
  open(Screen::rm_creditos);
  // Guards the loop below, which would pass without checking anything if no lines had loaded.
  ASSERT_GT(lines().size(), 40U);
  for (auto line = lines().begin(); line != lines().end(); ++line) {
    // All the credits start below y 480, the bottom edge of the screen, and roll up from there.
    expect_line_within(*line, {{20, 480, 780, 1500}});
    // Compares a line only with those before it, so each pair is checked once and no line with
    // itself.
    for (auto other = lines().begin(); other != line; ++other) EXPECT_FALSE(line->area.overlaps(other->area));
  }
}

TEST_F(Information, ScreensStillWorkWithoutTheirTextFiles) {
  for (const auto& [on, file] : {std::pair{Screen::rm_mas, "thanks_en.txt"},
                                 {Screen::rm_bios, "biographies_en.txt"},
                                 {Screen::rm_creditos, "credits.txt"}}) {
    // Takes the text file away before the screen opens. The screen must still run a step, and the
    // log must name the file.
    host.included[std::string("texts/") + file] = std::nullopt;
    open(on);
    run_steps(1);
    EXPECT_THAT(host.log_lines, Contains(testing::HasSubstr(file)));
  }
}

TEST_F(Information, BannersLoadAtTheBottomCentreCoverNothingAndLeaveWithTheirScreen) {
  global().idioma = Language::Spanish;
  // Both boxes are centred on x 400 and end at 480: 240 to 560 for the small banner, 166 to 634
  // for the large one.
  for (const auto& [on, picture, area] :
       {std::tuple{Screen::rm_estadisticas, Picture::spr_banner, Box{240, 430, 560, 480}},
        {Screen::rm_mas, Picture::spr_full_banner, Box{166, 420, 634, 480}}}) {
    open(on);
    // Cleared so that the single event expected below is the banner's loading, and nothing logged
    // while the screen opened.
    host.log_lines.clear();
    EXPECT_THAT(drawn(picture), IsEmpty());
    run_steps(3);
    EXPECT_THAT(host.log_lines, ElementsAre(kEvent));
    const Draw banner = drawn(picture).at(0);
    EXPECT_THAT(banner.at, testing::FieldsAre(area.left, area.top));
    EXPECT_EQ(banner.frame, 1);
    for (const TextLine& line : lines()) EXPECT_FALSE(line.area.overlaps(area)) << line.text;
    runtime().with<Instance>([covered = area](Instance& instance) {
      // Limited to kinds whose name begins with obj_btn, because other instances, such as
      // backgrounds, may well lie under a banner.
      EXPECT_FALSE(kind_of(instance).starts_with("obj_btn") && instance.area().overlaps(covered)) << kind_of(instance);
    });
    tap("obj_btn_atras");
    EXPECT_THAT(drawn(picture), IsEmpty());
  }
}

TEST_F(Information, TheTapThatClosesTheFullScreenAdvertisementReachesNothingBelow) {
  open(Screen::rm_bios);
  run_steps(30);
  ASSERT_EQ(drawn(Picture::spr_inter).size(), 1U);
  tap_anywhere();
  run_steps(30);
  EXPECT_THAT(drawn(Picture::spr_inter), IsEmpty());
  // Still page 1: had the closing tap gone through, the biographies would have moved on to 2/5.
  EXPECT_THAT(texts().at(0), testing::EndsWith("1/5"));

  // Nor does lifting that finger later, over a button that acts on a release.
  open(Screen::rm_mas);
  add_full_screen_advertisement(runtime());
  run_steps(1);
  // The press falls on the advertisement and closes it while the finger stays down. The release
  // then comes over the uncovered back button, which must not take it as its own tap.
  input().press(1, middle_of("obj_btn_atras"));
  run_steps(3);
  input().release(1, middle_of("obj_btn_atras"));
  run_steps(1);
  EXPECT_EQ(screen(), Screen::rm_mas);
}

TEST_F(Information, AnEmptyUnitShowsNothingAndHoldsNobodyUp) {
  open(Screen::rm_creditos);
  host.log_lines.clear();
  add_banner(runtime(), Advertising::BannerType::Standard, "");
  add_full_screen_advertisement(runtime(), "");
  run_steps(5);
  EXPECT_THAT(host.log_lines, ElementsAre(kEvent, "Banner failed to load!", kEvent, kEvent, kEvent));
  EXPECT_THAT(drawn(Picture::spr_banner), IsEmpty());
  EXPECT_THAT(drawn(Picture::spr_inter), IsEmpty());
  // With no advertisement on top to take it, the tap goes straight to the credits and ends them.
  tap_anywhere();
  EXPECT_EQ(screen(), Screen::rm_menu_principal);
}

}  // namespace
}  // namespace brimwald
