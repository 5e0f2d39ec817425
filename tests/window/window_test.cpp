// Starts the real program on a virtual display and clicks in its window.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "platform/desktop/offscreen.h"
#include "tests/support/game_test.h"
#include "tests/support/saved_file.h"
#include "tests/support/scratch_folder.h"

namespace brimwald {
namespace {

using Path = std::filesystem::path;
using Pixels = std::vector<std::uint8_t>;

/// A running program, whose output goes to a file.
class Program {
 public:
  // The command is taken by value because the argument array holds pointers to its characters,
  // which must stay alive and writable until the spawn returns. The array has one more entry than
  // the command, and that null pointer ends the list.
  Program(std::vector<std::string> command, const Path& output) {
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the output file is opened, so that errors land in the same file as the normal
    // output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);
  }
  // A copy would signal and wait for the same process a second time.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  // The check for 0 matters twice: it marks a program already waited for, and kill with 0 would
  // signal the test's own process group.
  ~Program() {
    if (id_ != 0 && kill(id_, SIGTERM) == 0) wait();
  }

  // Gives the exit status, or -1 if a signal ended the program. The id is cleared first, so that
  // the destructor cannot signal another process that has since been given the same number.
  int wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_ = 0;
};

// Tries 1200 times with 50 ms between, so it gives up after about a minute.
template <class Condition>
bool soon(Condition condition) {
  for (int tries = 0; tries < 1200; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

/// The mean difference of their colours, from 0 to 255.
double distance(const Pixels& a, const Pixels& b) {
  // Every fourth byte is not a colour and is left out. Both pictures must have the same size.
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += i % 4 == 3 ? 0 : std::abs(a[i] - b[i]);
  return sum / (kViewWidth * kViewHeight * 3);
}

/// The test plays along on the recording host, to know where the buttons are and what the window should show.
class Window : public GameTest {
 protected:
  static constexpr std::ptrdiff_t kBytes = std::ptrdiff_t{kViewWidth} * kViewHeight * 4;

  Path file(const char* name) const { return folder_.path() / name; }

  // With -displayfd the server picks a free display itself and writes its number to standard
  // output. Its messages go to the same file, so only a line made up of digits counts. With
  // -noreset it does not reset when its last client leaves, and -fbdir keeps the screen's pixels
  // in a file that shown() can read.
  void start_display() {
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                                             "800x480x24", "-fbdir", folder_.path()},
                    file("display"));
    ASSERT_TRUE(soon([&] {
      std::istringstream lines(read_whole_file(file("display")).text);
      for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) display_ = ':' + line;
      }
      return !display_.empty();
    }));
  }

  /// With no sound device, and a data folder of its own.
  Program start_game(const Path& program = BRIMWALD_PROGRAM) const {
    // env -i drops the tester's own environment, so that only the variables given here reach the
    // game.
    return {{"env", "-i", "DISPLAY=" + display_, "XDG_DATA_HOME=" + folder_.path().string(), "SDL_AUDIODRIVER=none",
             "SDL_RENDER_DRIVER=software", program},
            file("output")};
  }

  // Clicks in the real window, waits for xdotool to finish and then makes the same tap in the
  // test's own game, which keeps the two in the same place.
  void click(Point at) {
    const auto text = [](double number) { return std::to_string(static_cast<int>(number)); };
    Program({"env", "DISPLAY=" + display_, "xdotool", "mousemove", text(at.x), text(at.y), "click", "1"},
            file("clicks"))
        .wait();
    tap_at(at);
  }

  Pixels shown() const {
    const std::string dump = read_whole_file(file("Xvfb_screen0")).text;  // The pixels come last.
    return {dump.end() - kBytes, dump.end()};
  }

  /// Waits until the window is clearly more like the picture of our own game than like the one before.
  bool window_follows() {
    // If the window was at distance 20 from the old picture, it must come below 14 from the new
    // one. When both pictures are the same this cannot come true, so call it only after something
    // has changed on the screen. The first call compares with black.
    const auto* painted = static_cast<const std::uint8_t*>(offscreen_.paint(runtime().draw_list()).pixels);
    const Pixels before = std::exchange(expected_, {painted, painted + kBytes});
    return soon([&] { return distance(shown(), expected_) < 0.7 * distance(shown(), before); });
  }

 private:
  ScratchFolder folder_;
  // Declared after the folder, so it is destroyed first: the display stops before the folder that
  // holds its files goes.
  std::optional<Program> server_;
  std::string display_;
  Offscreen offscreen_{runtime().atlas(), assets_folder()};
  Pixels expected_ = Pixels(kBytes);
};

TEST_F(Window, RealClicksLeadIntoARaceAndOutOfTheGame) {
  ASSERT_NO_FATAL_FAILURE(start_display());
  Program game = start_game();
  ASSERT_TRUE(window_follows());
  EXPECT_TRUE(exists(file("Brimwald/records.ini")));

  // An empty name stands for a tap near the top edge instead of on a button.
  for (const std::string kind :
       {"obj_btn_esp", "", "", "obj_btn_skip", "obj_btn_unjugador", "obj_btn_facil", "obj_pers_ok", "obj_bg_ok", ""}) {
    click(kind.empty() ? Point{400, 2} : middle_of(kind));
    ASSERT_TRUE(window_follows()) << name_of(screen());
  }
  ASSERT_EQ(screen(), Screen::rm_pista);
  run_steps(kCountdownSteps + 60);  // The rivals are out of view by then.
  ASSERT_TRUE(window_follows());

  for (const char* kind : {"obj_pausa", "obj_av_abandonar"}) {
    click(middle_of(kind));
    ASSERT_TRUE(window_follows()) << kind;
  }
  click(middle_of("obj_btn_salir"));
  EXPECT_EQ(game.wait(), 0);
}

TEST_F(Window, AProgressFileTooLargeToReadIsLeftAsItIs) {
  ASSERT_NO_FATAL_FAILURE(start_display());
  create_directories(file("Brimwald"));
  // The two lines take 22 bytes, so the file is one byte larger than the limit.
  const std::string text = "[puntos]\nd_facil=2500\n" + std::string(kLargestProgressFile - 21, ';');
  ASSERT_TRUE(replace_file(file("Brimwald/records.ini"), text));
  {
    // The inner block ends the game and waits for it before its output and the file are read.
    const Program game = start_game();
    ASSERT_TRUE(window_follows());
  }
  EXPECT_THAT(read_whole_file(file("output")).text, testing::HasSubstr("records.ini could not be read"));
  EXPECT_EQ(read_whole_file(file("Brimwald/records.ini")).text, text);
}

TEST_F(Window, WithoutADisplayOrItsContentTheGameSaysSoInOneLine) {
  // No display has been started yet at this point.
  EXPECT_EQ(start_game().wait(), 1);
  EXPECT_THAT(read_whole_file(file("output")).text, testing::MatchesRegex("[^\n]*no display[^\n]*\n"));

  ASSERT_NO_FATAL_FAILURE(start_display());
  copy_file(Path(BRIMWALD_PROGRAM), file("alone"));
  EXPECT_EQ(start_game(file("alone")).wait(), 1);
  EXPECT_THAT(read_whole_file(file("output")).text, testing::MatchesRegex("[^\n]*missing[^\n]*\n"));
}

}  // namespace
}  // namespace brimwald
