/*
 * Puts the game through random play and through damaged text. The random player touches and types
 * its way around in each language until it has seen every screen, and fails if one screen holds it
 * too long. The mutation tests garble progress files and a dialogue script, and fail with the
 * offending text if handling it throws. The seeds are fixed, so a failure can be repeated.
 */
#include <set>

#include "race/controls.h"
#include "tests/support/game_test.h"
#include "tests/support/hostile.h"

namespace brimwald {
namespace {

/// Plays with up to ten fingers and the arrow keys, aiming at nothing but, in some moods, the run button.
class Monkey {
 public:
  Monkey(Language language, std::uint64_t seed) : language_(language), random_(seed), player_(seed) {}

  std::set<Screen> visited;

  void play(int steps) {
    constexpr int kLongestStay = 20000;
    int stay = 0;
    for (int step = 0; step < steps; ++step) {
      const Screen before = player_.screen();
      visited.insert(before);
      if (random_.integer(200) == 0) running_ = random_.integer(2) != 0;
      act();
      // Counts steps without a change of screen; any change starts the count anew.
      stay = player_.screen() == before ? stay + 1 : 0;
      ASSERT_LT(stay, kLongestStay) << name_of(before) << " cannot be left";
      // The game can be quit by a random touch or key, so it is started again and the run goes on.
      // The visited screens are kept.
      if (player_.host.ended) player_.restart();
    }
  }

 private:
  // Touches are in view coordinates but the button's area is in those of the scrolling track,
  // hence the added view_x. Where there is no such button the answer is false.
  bool on_quit_button(Point at) const {
    bool found = false;
    player_.runtime().with<obj_av_abandonar>([&](const Instance& quit) {
      found = quit.area().contains({at.x + player_.runtime().view_x, at.y});
    });
    return found;
  }

  void act() {
    Input& input = player_.input();
    // The icons being drawn serve as the sign that a race is on.
    const bool racing = !player_.drawn(Picture::spr_iconos).empty();
    // In the running mood a race gets no random touches, which leaves the fingers to the taps
    // below.
    for (int touches = random_.integer(racing && running_ ? 0 : 2); touches > 0; --touches) {
      const int finger = random_.integer(Input::kPoints);
      // Reaches 40 px past the sides of the view and 20 px past its top and bottom, so touches off
      // the screen are tried too.
      const Point at{random_.real(kViewWidth + 80) - 40, random_.real(kViewHeight + 40) - 20};
      if (on_quit_button(at) && random_.integer(19) != 0) continue;  // Or no adventure would ever run its course.
      const int what = random_.integer(9);
      if (what < 4) input.press(finger, at);
      // A 3 passes this test and the one before, so the finger is pressed and released within one
      // step.
      if (what >= 3 && what < 7) input.release(finger, at);
      if (what == 7) input.move(finger, at);
      if (what == 8) input.cancel(finger);
    }
    if (random_.integer(30) == 0) input.press_key(static_cast<Key>(static_cast<int>(Key::Left) + random_.integer(3)));

    // Nothing here reads these lists, and over a long run they would only grow.
    player_.host.plays.clear();
    player_.host.haptics.clear();
    if (racing && running_) {
      player_.tap_at({random_.integer(4) == 0 ? 540 + random_.real(260) : 60, 420});
    } else {
      player_.run_steps(1);
    }
    // A random touch may choose the other language, so it is put back after every step.
    player_.global().idioma = language_;
  }

  Language language_;
  Random random_;
  Player player_;
  bool running_ = false;
};

// Each language gets half the steps and a seed of its own: 200,000 steps from seed 1 are 100,000
// with seed 1 in English, then 100,000 with seed 2 in Spanish. Up to 50 further rounds of 25,000
// follow while screens are still unseen.
void play_at_random(int steps, std::uint64_t seed) {
  for (const Language language : {Language::English, Language::Spanish}) {
    Monkey monkey(language, seed++);
    monkey.play(steps / 2);
    // Some screens take luck to reach, and every change to the game deals the luck anew.
    for (int more = 0; more < 50 && monkey.visited.size() < kScreenCount; ++more) monkey.play(25'000);
    EXPECT_THAT(monkey.visited, testing::SizeIs(kScreenCount));
  }
}

TEST(RandomPlay, VisitsEveryScreenAndGetsStuckOnNone) { play_at_random(200'000, 1); }

// Run with --gtest_also_run_disabled_tests.
TEST(RandomPlay, DISABLED_GoesOnForTwoMillionSteps) { play_at_random(2'000'000, 100); }

class Mutations : public GameTest {
 protected:
  /// Cuts, garbles and splices the text a few times.
  std::string mutate(std::string text, const std::vector<std::string>& splices) {
    for (int changes = 1 + random_.integer(7); changes > 0; --changes) {
      // Drawn afresh each time, because the text changes length and replace() throws for a place
      // beyond its end. At the very end it appends.
      const std::size_t at = random_.integer(static_cast<int>(text.size()));
      const std::string& splice = splices[random_.integer(static_cast<int>(splices.size()) - 1)];
      const std::string byte(1, static_cast<char>(random_.integer(255)));
      text.replace(at, random_.integer(3), random_.integer(3) == 0 ? byte : splice);
    }
    return text;
  }

 private:
  Random random_{7};
};

TEST_F(Mutations, OfTheProgressFileDoNoHarm) {
  // The zero byte needs the counted constructor, since a literal "\0" would turn into an empty
  // string.
  const std::vector<std::string> splices = {"e300", "=-", "99999999999", ".5",   "nan",          "\n",
                                            "=",    "[",  "[puntos]\n",  "\r\n", "\xef\xbb\xbf", std::string(1, '\0')};
  for (const std::string& seed : progress_file_seeds()) {
    // The untouched seed goes first, so a failure further down is due to a mutation.
    ASSERT_NO_THROW(try_progress_file(*this, seed)) << seed;
    for (int i = 0; i < 300; ++i) {
      const std::string mutated = mutate(seed, splices);
      ASSERT_NO_THROW(try_progress_file(*this, mutated)) << mutated;
    }
  }
}

TEST_F(Mutations, OfADialogueNeverHoldThePlayer) {
  const std::string script =
      "[IN:0,1,Y,200][N:Tavi][C:1]Hi[C:C]#[X:test_level][IA:0,1,N][P:3]ñ[IW:0,12]\n"
      "[IO:0,2,N][IM:0,9][S:S]a[IS:0,A][IC:A][XS:test_level,7]\n[QT:1,b][QP:1,2][Q:Y]c[E:0]\n";
  for (int i = 0; i < 400; ++i) {
    // Each round damages the original script, not the last result, so the damage does not pile up.
    const std::string mutated = mutate(
        script, {"[", "]", "#", "\n", ",", "-", "99", "e30", ".5", "[Q:6]", "[IN:12,0,N,0]", "[IA:5,2,N]", "[IC:0]"});
    ASSERT_NO_THROW(try_dialogue(*this, mutated)) << mutated;
  }
}

}  // namespace
}  // namespace brimwald
